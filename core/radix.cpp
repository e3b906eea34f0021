#include "core/radix.h"
