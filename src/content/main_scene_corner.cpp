// The grown-ups' corner of the ride scene: the rating prompt's manager, the support menu's gear
// and the sell panel.
#include <string>

#include "content/corner.h"
#include "review/StoreReviewManager.h"
#include "review/StoreReviewManager_controller.h"

namespace content {
namespace {

void add_review_manager(engine::Scene& scene, engine::ObjectHandle canvas) {
    engine::GameObject& holder = *scene.create("StoreReviewManager").get();
    auto& manager = holder.add_component<review::StoreReviewManager>();
    manager.RATE_btn_j = "RATE_btn_j";
    manager.RATE_btn_e = "RATE_btn_e";
    manager.canvas = canvas;
    auto& controller = holder.add_component<review::StoreReviewManager_controller>();
    controller.review_j = "review_j";
    controller.review_e = "review_e";
    controller.hoshi_01 = "hoshi_01";
    controller.hoshi_02 = "hoshi_02";
    controller.hoshi_03 = "hoshi_03";
    controller.hoshi_04 = "hoshi_04";
    controller.hoshi_05 = "hoshi_05";
    controller.star_btn = "star_btn";
}

}  // namespace

void build_main_scene_corner(engine::Scene& scene) {
    const engine::ObjectHandle canvas = scene.find("Canvas");
    add_banner_and_consent(scene);
    add_review_manager(scene, canvas);
}

void build_title_scene_corner(engine::Scene& scene) {
    (void)scene;
}

}  // namespace content
