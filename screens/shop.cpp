// Stand-in: see shop.h.
#include "screens/shop.h"

TShop* shop = nullptr;
void TShop::LoadImages() {}
