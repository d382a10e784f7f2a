// The game's templates do not depend on the order their parts are registered in: one part gives
// the steam trains their tap, another the freight trains theirs, and neither may be lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/bar.h"
#include "content/content.h"
#include "content/special.h"
#include "content/templates.h"
#include "engine/scene.h"
#include "engine/scene_dump.h"
#include "engine/templates.h"
#include "ride/densha_tap.h"
#include "ride/ride_names.h"
#include "road/fg_tap.h"
#include "road/road_names.h"
#include "special/sp_Freight_BTN.h"
#include "support/test_world.h"

namespace {

using content::TemplatePart;

// Every template of the catalogue, copied once into the world's scene, as the dump shows them.
nlohmann::json every_template(testing_support::TestWorld& world) {
    engine::Scene& scene = world.start_empty_scene();
    // Copying by the catalogue's own list of names brings a newly registered template into the
    // comparison without a change here.
    for (const std::string& name : world.templates().names()) {
        scene.instantiate(name);
    }
    return engine::dump_objects(scene);
}

// The game's usual set-up gives the expected dump. The same parts are then registered backwards in
// two further worlds: one for the named train checks, one for the full comparison.
TEST(GameRegistration, AnyOrderOfThePartsGivesTheSameTemplates) {
    testing_support::TestWorld game;
    game.add_game();
    const nlohmann::json expected = every_template(game);

    std::vector<TemplatePart> parts(content::template_parts().begin(),
                                    content::template_parts().end());
    // Reversing puts every pair of parts the other way round, so a part that extends a template
    // now also runs before the part that adds it, or the reverse.
    std::reverse(parts.begin(), parts.end());
    testing_support::TestWorld reversed;
    for (const TemplatePart part : parts) {
        part(reversed.templates());
    }
    // No value means that sealing found nothing missing. The test stops here otherwise, since
    // copies from an incomplete catalogue would prove nothing.
    ASSERT_EQ(reversed.templates().seal(), std::nullopt);
    engine::Scene& scene = reversed.start_empty_scene();
    // The trains the issue was about, by name, before the whole comparison.
    for (int i = 0; i < ride::kTrainKinds; ++i) {
        const std::string name = engine::indexed_name(ride::templates::kTrains, i);
        EXPECT_NE(scene.instantiate(name).get()->get_component<ride::densha_tap>(), nullptr)
            << name;
    }
    for (int i = 0; i < special::sp_Freight_BTN::kFreightTrains; ++i) {
        const std::string name = engine::indexed_name(road::templates::kFreight, i);
        EXPECT_NE(scene.instantiate(name).get()->get_component<road::fg_tap>(), nullptr) << name;
    }
    // A second world, because the first already holds the trains copied above; this one is dumped
    // with one copy of each template.
    testing_support::TestWorld fresh;
    for (const TemplatePart part : parts) {
        part(fresh.templates());
    }
    // Compared inside EXPECT_TRUE so that a failure prints this message and not two dumps of the
    // whole catalogue.
    EXPECT_TRUE(every_template(fresh) == expected) << "the reversed order builds other templates";
}

TEST(GameRegistration, APartLeftOutStopsTheStartAndSaysWhatIsMissing) {
    struct Case {
        TemplatePart left_out;
        const char* problem;
    };
    // Each text is a fragment looked for within the message, so the bar's case can end before the
    // message does.
    const Case cases[] = {
        {content::register_shell_templates, "'Get_e' is made from 'login_e', which nothing adds"},
        {content::register_ride_templates, "'sl[0]' is extended, but nothing adds it"},
        {content::register_bar_templates,
         "'sp_Fumikiri_BTN.bg_kirikae[0]' is made from 'Fumikiri_BTN.bg_kirikae[0]'"},
        {content::register_special_templates, "'Freight[0]' is extended, but nothing adds it"},
    };
    for (const Case& c : cases) {
        engine::TemplateCatalog catalog;
        for (const TemplatePart part : content::template_parts()) {
            // Leaves out exactly one part and keeps the usual order of the rest. Without the
            // special part, for example, 'Freight[0]' is still extended by another part but never
            // added, and sealing has to name it.
            if (part != c.left_out) {
                part(catalog);
            }
        }
        const auto problem = catalog.seal();
        ASSERT_TRUE(problem.has_value()) << c.problem;
        EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
        // The problem has to be told on a single line, however many templates the absent part
        // leaves unresolved.
        EXPECT_EQ(problem->find('\n'), std::string::npos) << *problem;
    }
}

}  // namespace
