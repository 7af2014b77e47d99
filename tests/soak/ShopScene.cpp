#include "tests/soak/ShopScene.h"

namespace soak {

void MakeShop(test::VaroDriver& varo, POINT button) {
    varo.NewApplication(kShop);
    varo.NewScene(kShop, kHall);
    varo.PlaceObject(button, "Button", "Go");
    varo.Save();
}

}  // namespace soak
