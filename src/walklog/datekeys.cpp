#include "datekeys.h"
