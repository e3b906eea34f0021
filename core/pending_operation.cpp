#include "core/pending_operation.h"
