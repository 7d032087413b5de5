#include "model/startup.h"
