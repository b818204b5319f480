#include "game/shop/Skin.h"
