#include "core/keypad_entry.h"
