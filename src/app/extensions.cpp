#include "app/singleton.h"
