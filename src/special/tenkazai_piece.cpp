/*
 * Turns the end of a piece's flight into effects on the ride. on_start finds the controller and
 * the train through the scene, then hands over to FireboxFlight; door_shut uses both handles.
 */
#include "special/tenkazai_piece.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "ride/find_controller.h"
#include "ride/ride_names.h"

namespace special {
namespace {

// Where the spark leaves the engine.
constexpr engine::Vec3 kSparkAt{3.98f, -0.18f, 32.3f};

}  // namespace

void tenkazai_piece::on_start() {
    GameController = ride::find_controller(scene());
    if (engine::GameObject* train = scene().find_with_tag(ride::tags::kTrain).get()) {
        densha = train->component_handle<ride::densha_tap>();
    }
    FireboxFlight::on_start();
}

void tenkazai_piece::door_shut() {
    if (ride::GameControllerScript* ride = GameController.get()) {
        // The accessors return references, so these two lines write through to the controller;
        // flag_ picks which grade's flag is set, and both values stand before Speed_up runs.
        ride->Fire_stone_point() = point_;
        (ride->*flag_)() = 1;
        ride->Speed_up();
    }
    SE_script.call(&shell::Audio_Controller::bom_se);
    densha.call(&ride::densha_tap::boost_up);
    if (!spark.empty()) {
        engine::Placement placement;
        placement.position = kSparkAt;
        scene().instantiate(spark, placement);
    }
}

void tenkazai_piece::visit_own_fields(engine::FieldVisitor& fields) {
    fields.field("spark", spark);
}

}  // namespace special
