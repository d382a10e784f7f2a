/*
 * Builds small scenes in a test world, steps or taps them, and checks the hooks, handles,
 * positions, presses and draw order that result. Each test starts with its own world and empty
 * scene from the fixture. Work is often put off to a later point of the frame, so tests step the
 * world before they look for a removal, a start hook or a loaded scene. A recording component
 * writes its hooks into a journal held by the fixture, and that journal is how order is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/modal.h"
#include "engine/scene.h"
#include "engine/tappable.h"
#include "support/test_world.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::ObjectHandle;
using engine::Vec3;
using testing_support::TestWorld;

// Writes each hook it receives, with its name, into a shared journal.
class Recorder : public Component {
  public:
    // The name is taken over, but the journal is only referred to, so it must outlive the
    // component, including its destroy hook.
    Recorder(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}
    std::string_view type_name() const override { return "Recorder"; }
    void on_create() override { journal_.push_back(name_ + ".create"); }
    void on_start() override { journal_.push_back(name_ + ".start"); }
    void on_frame(float) override {
        journal_.push_back(name_ + ".frame");
        if (on_frame_action) {
            // The action leaves the member before it runs, so the running closure stays alive even
            // if it changes the member it came from. The hook-order test relies on it acting in
            // one frame only.
            auto action = std::move(on_frame_action);
            action();
        }
    }
    void on_destroy() override { journal_.push_back(name_ + ".destroy"); }

    // Tests set this after adding the component. While it is empty, a frame only leaves its
    // journal entry.
    std::function<void()> on_frame_action;

  private:
    std::string name_;
    std::vector<std::string>& journal_;
};

class SceneTest : public ::testing::Test {
  protected:
    SceneTest() : scene(world.start_empty_scene()) {}

    // The reference is good only while the object lives. A test that goes on after a removal keeps
    // a handle instead.
    GameObject& make(const std::string& name) { return *scene.create(name).get(); }

    std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
    TestWorld world;
    // Members are built in declaration order, so this must stay below `world`, which supplies the
    // scene. It names the first scene only; a test that loads another asks the world for the
    // current one.
    engine::Scene& scene;
};

// Create hooks run as soon as a component is added, before any step. Start hooks wait for the next
// frame, where they all run before its first frame hook.
TEST_F(SceneTest, HooksRunInCreationOrderAndLateArrivalsStartNextFrame) {
    auto& a = make("a").add_component<Recorder>("a", journal);
    make("b").add_component<Recorder>("b", journal);
    // Adding c from inside a's step puts its create entry between the two frame entries, which
    // shows that creation is immediate while start is not.
    a.on_frame_action = [&] { make("c").add_component<Recorder>("c", journal); };

    world.step();
    world.step();

    const std::vector<std::string> expected = {
        "a.create", "b.create",                         // at creation
        "a.start",  "b.start",  "a.frame", "c.create",  // frame 1: c made inside a's step
        "b.frame",                                      // c takes no step in its own frame
        "c.start",  "a.frame",  "b.frame", "c.frame"};  // frame 2: c starts first
    EXPECT_EQ(journal, expected);
}

TEST_F(SceneTest, TemplateComponentsAreCreatedAfterTheWholeTemplateExists) {
    // -1 would mean the hook never ran, and 0 that it ran before the children were added.
    int children_seen = -1;
    struct CountsChildren : Component {
        explicit CountsChildren(int& out) : seen(out) {}
        std::string_view type_name() const override { return "CountsChildren"; }
        void on_create() override { seen = static_cast<int>(object().child_ids().size()); }
        int& seen;
    };
    world.templates().add("pair", [&](GameObject& root) {
        // The component is added before the children on purpose: a create hook run at once, as for
        // an ordinary object, would count none.
        root.add_component<CountsChildren>(children_seen);
        root.scene().create("left", root.handle());
        root.scene().create("right", root.handle());
    });

    // With an empty parent handle the local and world positions are the same, so the requested
    // position can be compared directly.
    ObjectHandle copy = scene.instantiate(
        "pair", {.position = Vec3{1, 2, 3}, .parent = {}, .keep_world_position = false});

    EXPECT_EQ(children_seen, 2);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy.get()->template_name(), "pair");
    EXPECT_EQ(copy.get()->position(), (Vec3{1, 2, 3}));
    // An unknown template gives an empty handle and a log line, so the caller has to test the
    // handle before using it.
    EXPECT_FALSE(scene.instantiate("missing"));
    EXPECT_TRUE(world.log().contains("no template named missing"));
}

TEST_F(SceneTest, RemovalTakesEffectAtTheEndOfTheFrame) {
    GameObject& gauge = make("gauge");
    gauge.add_tag("Fire_gauge");
    // The lookup result has to be noted inside the frame, because after the step the object is
    // gone and the difference could no longer be seen.
    bool found_after_remove = false;
    auto& driver = make("driver").add_component<Recorder>("driver", journal);
    driver.on_frame_action = [&] {
        // Removal only marks the object. Other hooks in the same frame can still find it by tag,
        // which the next line records.
        scene.remove_first_with_tag("Fire_gauge");
        found_after_remove = static_cast<bool>(scene.find_with_tag("Fire_gauge"));
    };

    world.step();

    EXPECT_TRUE(found_after_remove);
    EXPECT_FALSE(scene.find_with_tag("Fire_gauge"));
    EXPECT_FALSE(scene.find("gauge"));
    // Removing again, or by a tag nothing carries, does nothing.
    scene.remove_first_with_tag("Fire_gauge");
    scene.remove_all_with_tag("nothing");
    world.step();
    // Two objects were made and the gauge is gone, so only the driver is left: the repeated
    // removals touched nothing else.
    EXPECT_EQ(scene.object_count(), 1u);
}

TEST_F(SceneTest, HandleToARemovedObjectReadsEmptyEvenWhenTheSlotIsReused) {
    ObjectHandle old = scene.create("old");
    // Three routes to the same object are kept: the handle from creation, one obtained through its
    // component, and one to the component itself. All must turn empty together.
    auto link = old.get()->add_component<Recorder>("old", journal).object_handle();
    auto component = old.get()->component_handle<Recorder>();
    old.get()->remove();
    // The step carries out the removal and frees the slot. Without it the next object would get
    // another index.
    world.step();

    ObjectHandle fresh = scene.create("fresh");
    EXPECT_EQ(fresh.id().index, old.id().index);  // the slot was reused
    // Old and new share an index, so a handle must compare more than the index to know its object
    // is gone.
    EXPECT_FALSE(old);
    EXPECT_FALSE(link);
    EXPECT_FALSE(component);
    int calls = 0;
    // Calls through an empty handle are skipped: the lambda must not run, and the member call
    // after it must return without touching the destroyed component.
    old.with([&](GameObject&) { ++calls; });
    component.call(&Recorder::on_start);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(fresh);
}

// A frame asks for the canvas again and again; the log says once for each missing name.
TEST_F(SceneTest, AMissingExpectedObjectIsLoggedOnceForEachName) {
    make("Canvas");
    const auto mentions = [&](const std::string& name) {
        std::size_t count = 0;
        for (const std::string& line : world.log().lines()) {
            // The quotes belong to the search text, so a name that merely begins with the wanted
            // one is not counted.
            count += line.find("no object named '" + name + "'") != std::string::npos ? 1 : 0;
        }
        return count;
    };
    // Three frames with two missing names make six failed lookups, of which only the first for
    // each name may be logged.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(scene.find_expected("Canvas"));
        EXPECT_FALSE(scene.find_expected("_ScriptFolder"));
        EXPECT_FALSE(scene.find_expected("Localization"));
        world.step();
    }
    EXPECT_EQ(mentions("Canvas"), 0u);
    EXPECT_EQ(mentions("_ScriptFolder"), 1u);
    EXPECT_EQ(mentions("Localization"), 1u);
    // Once it is there, it is found as any other.
    make("_ScriptFolder");
    EXPECT_TRUE(scene.find_expected("_ScriptFolder"));
}

TEST_F(SceneTest, RemovingAParentRemovesItsChildrenAndTheirComponents) {
    GameObject& parent = make("parent");
    GameObject& child = *scene.create("child", parent.handle()).get();
    GameObject& grandchild = *scene.create("grandchild", child.handle()).get();
    // The recorder sits two levels below the removed object, so its destroy entry proves that
    // removal goes all the way down, not just to direct children.
    grandchild.add_component<Recorder>("grandchild", journal);
    grandchild.add_tag("deep");
    ObjectHandle survivor = scene.create("survivor");

    parent.remove();
    world.step();

    EXPECT_FALSE(scene.find("child"));
    EXPECT_FALSE(scene.find_with_tag("deep"));
    EXPECT_EQ(journal.back(), "grandchild.destroy");
    EXPECT_TRUE(survivor);
    // Four objects were made and a chain of three removed, which leaves the survivor.
    EXPECT_EQ(scene.object_count(), 1u);
}

TEST_F(SceneTest, TagLookupGivesTheOldestCarrierAndFollowsRetagging) {
    GameObject& first = make("first");
    GameObject& second = make("second");
    second.add_tag("densha_0");
    first.add_tag("densha_0");  // tagged later, but older

    // Addresses are compared, so this checks which object is found and not merely that one is.
    EXPECT_EQ(scene.find_with_tag("densha_0").get(), &first);
    EXPECT_EQ(scene.count_with_tag("densha_0"), 2u);
    first.remove_tag("densha_0");
    EXPECT_EQ(scene.find_with_tag("densha_0").get(), &second);
    // A rename must move the object in the name lookup too: the new name finds it and the old one
    // no longer does.
    second.set_name("renamed");
    EXPECT_EQ(scene.find("renamed").get(), &second);
    EXPECT_FALSE(scene.find("second"));
}

TEST_F(SceneTest, ParentingKeepsOrDropsTheWorldPosition) {
    GameObject& canvas = make("Canvas");
    canvas.set_position({10, 0, 0});
    canvas.set_local_scale({2, 2, 1});

    GameObject& kept = make("kept");
    kept.set_position({4, 1, 5});
    kept.set_parent(canvas.handle(), true);
    EXPECT_EQ(kept.position(), (Vec3{4, 1, 5}));
    // Keeping the world position means undoing the parent's offset and then its scale: (4 - 10) /
    // 2 = -3, 1 / 2 = 0.5 and 5 / 1 = 5.
    EXPECT_EQ(kept.local_position(), (Vec3{-3, 0.5f, 5}));

    GameObject& local = make("local");
    local.set_position({4, 1, 5});
    local.set_parent(canvas.handle(), false);
    EXPECT_EQ(local.local_position(), (Vec3{4, 1, 5}));
    // Here the numbers are kept as local ones, so the world position moves: 10 + 4 * 2 = 18, 0 + 1
    // * 2 = 2 and 0 + 5 * 1 = 5.
    EXPECT_EQ(local.position(), (Vec3{18, 2, 5}));

    world.templates().add("gauge", [](GameObject&) {});
    ObjectHandle gauge = scene.instantiate(
        "gauge",
        {.position = Vec3{1, 1, 0}, .parent = canvas.handle(), .keep_world_position = false});
    // The requested position is read as local to the canvas: 10 + 1 * 2 = 12 and 0 + 1 * 2 = 2.
    EXPECT_EQ(gauge.get()->position(), (Vec3{12, 2, 0}));
}

TEST_F(SceneTest, FrameTimeIsClampedToAThirdOfASecond) {
    world.set_frame_time(5.0f);
    world.step();
    EXPECT_FLOAT_EQ(scene.frame_time(), 1.0f / 3.0f);
    // The scene's clock advances by the clamped time, not by the five seconds asked for, so the
    // two cannot drift apart.
    EXPECT_NEAR(scene.time(), 1.0 / 3.0, 1e-6);
}

TEST_F(SceneTest, APressGoesToTheTopmostTappableOnly) {
    std::vector<std::string> tapped;
    auto tappable = [&](const std::string& name, Vec3 at) -> GameObject& {
        GameObject& object = make(name);
        object.set_position(at);
        // The size counts from the centre to each edge: the object at x 0.5 reaches from -0.5 to
        // 1.5, which is why a press at 1.4 hits it.
        object.add_component<engine::Tappable>(engine::Vec2{1, 1},
                                               [&tapped, name] { tapped.push_back(name); });
        return object;
    };
    tappable("far", {0, 0, 50});
    tappable("near", {0.5f, 0, 10});
    tappable("near_younger", {-0.5f, 0, 10});
    // This one and the inactive one below are both nearer than z 10 and cover the first press, so
    // they would win it if they were not passed over.
    tappable("hidden_behind_camera", {0, 0, -9.8f});
    GameObject& off = tappable("inactive", {0, 0, 0});
    off.set_active(false);

    // Three tappables compete here. Both at z 10 beat the one at 50, and the younger wins the tie.
    // The second press is covered by `near` alone, and the third by nothing.
    world.tap({0, 0});
    world.tap({1.4f, 0});
    world.tap({0, 3});

    EXPECT_EQ(tapped, (std::vector<std::string>{"near_younger", "near"}));
}

// A modal popup takes every press: its buttons get theirs, presses on its card stop there, and
// presses beside the card go to its outside handler, never to what lies behind.
TEST_F(SceneTest, AModalPopupHearsOfPressesBesideItsCard) {
    std::vector<std::string> tapped;
    GameObject& behind = make("behind");
    behind.set_position({3, 0, 50});
    behind.add_component<engine::Tappable>(engine::Vec2{1, 1},
                                           [&tapped] { tapped.push_back("behind"); });
    GameObject& popup = make("popup");
    popup.set_position({0, 0, 5});
    // The card needs a tappable of its own, even with an empty action, so that a press on it
    // counts as inside and goes no further.
    popup.add_component<engine::Tappable>(engine::Vec2{2, 2}, [] {});
    auto& modal = popup.add_component<engine::Modal>();
    modal.on_press_outside = [&tapped] { tapped.push_back("outside"); };
    GameObject& button = *scene.create("button", popup.handle()).get();
    // The small negative z puts the button at 4.9, just in front of the card at 5, so it gets the
    // press where they overlap.
    button.set_local_position({1, 1, -0.1f});
    button.add_component<engine::Tappable>(engine::Vec2{0.5f, 0.5f},
                                           [&tapped] { tapped.push_back("button"); });

    world.tap({1, 1});
    world.tap({-1, 0});
    // The card ends at x 2, so 3 is beside it. The object behind reaches from 2 to 4 and would
    // take this press if the popup were not modal.
    world.tap({3, 0});
    // Without a handler the popup still swallows the press: four taps leave only two entries.
    modal.on_press_outside = nullptr;
    world.tap({3, 0});

    EXPECT_EQ(tapped, (std::vector<std::string>{"button", "outside"}));
}

TEST_F(SceneTest, DrawListIsFartherFirstWithTiesInCreationOrderAndCulledByDepth) {
    auto picture = [&](const std::string& name, float z) {
        GameObject& object = make(name);
        object.set_position({0, 0, z});
        object.add_component<engine::SpriteRenderer>(name);
    };
    picture("near", 5);
    picture("sky", 100);
    picture("tie_old", 20);
    picture("tie_young", 20);
    picture("behind_camera", -9.75f);
    picture("past_far_plane", 1000.5f);
    // The depth comes to 0, which is nearer than the rest but still inside the visible range, so
    // it is kept and drawn last.
    picture("pushed_panel", 25 - 25);

    std::vector<std::string> order;
    for (const auto& item : scene.draw_list()) {
        order.push_back(item.picture);
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"sky", "tie_old", "tie_young", "near", "pushed_panel"}));
}

TEST_F(SceneTest, AsyncSceneLoadCompletesOnALaterFrame) {
    world.runtime().add_scene("Next", [](engine::Scene& next) { next.create("arrived"); });
    auto load = world.runtime().load_scene_async("Next");
    // Asking for a scene does not switch at once. The old one stays current until a step, so code
    // running after the request still works on the old scene.
    EXPECT_FALSE(load->done());
    EXPECT_EQ(world.scene().name(), "TestScene");
    world.step();
    EXPECT_TRUE(load->done());
    EXPECT_EQ(world.scene().name(), "Next");
    EXPECT_TRUE(world.scene().find("arrived"));
}

TEST_F(SceneTest, SwitchesFromTheCommandLineReachFieldsBeforeCreation) {
    struct Switched : Component {
        std::string_view type_name() const override { return "Switched"; }
        void visit_fields(engine::FieldVisitor& fields) override {
            // Switches match the text given here, not the member's name: `bg_kirikae` reaches
            // `set`.
            fields.field("ForceTest", force_test);
            fields.field("bg_kirikae", set);
        }
        void on_create() override { seen_at_create = set; }
        bool force_test = false;
        int set = 0;
        // -1 means the hook did not run, and 0 that it ran before the switch was applied. Only 3
        // proves the right order.
        int seen_at_create = -1;
    };
    ASSERT_TRUE(world.overrides().add("Switched.ForceTest=true"));
    ASSERT_TRUE(world.overrides().add("Switched.bg_kirikae=3"));
    // This text is well formed, so it is accepted. That the field does not exist can be told only
    // when a component lists its fields, and then it is logged.
    ASSERT_TRUE(world.overrides().add("Switched.nonsense=1"));
    EXPECT_FALSE(world.overrides().add("no-dot-or-equals"));

    auto& switched = make("s").add_component<Switched>();

    EXPECT_TRUE(switched.force_test);
    EXPECT_EQ(switched.seen_at_create, 3);
    EXPECT_TRUE(world.log().contains("Switched.nonsense"));
}

TEST_F(SceneTest, ASwitchOutsideItsFieldsRangeLeavesTheFieldAlone) {
    struct Ranged : Component {
        std::string_view type_name() const override { return "Ranged"; }
        void visit_fields(engine::FieldVisitor& fields) override {
            fields.field("low", low, 0, 3);
            fields.field("high", high, 0, 3);
        }
        int low = 1;
        int high = 1;
    };
    ASSERT_TRUE(world.overrides().add("Ranged.low=3"));
    // The limits 0 and 3 are both allowed, so 4 is the first value too high. It is accepted as
    // text, then refused when the field is visited: `high` keeps its 1 and is not pulled down to
    // 3.
    ASSERT_TRUE(world.overrides().add("Ranged.high=4"));

    auto& ranged = make("r").add_component<Ranged>();

    EXPECT_EQ(ranged.low, 3);
    EXPECT_EQ(ranged.high, 1);
    EXPECT_TRUE(world.log().contains("Ranged.high"));
}

}  // namespace
