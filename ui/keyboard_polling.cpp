#include "ui/keyboard_polling.h"
