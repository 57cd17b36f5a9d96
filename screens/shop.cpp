// Stand-in: see shop.h.
#include "screens/shop.h"

TShop* shop = nullptr;
void TShop::LoadImages() {}
int TShop::Run(const std::shared_ptr<pf::List<pf::Text>>&) { return 0; }
