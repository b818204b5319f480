#include "game/shop/ShopItemsDataSource.h"
