// The template catalogue puts templates together whatever order their parts arrive in, and refuses
// a catalogue in which a part would go missing.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/templates.h"
#include "support/test_world.h"

namespace {

using engine::GameObject;
using engine::TemplateCatalog;

using Journal = std::vector<std::string>;

// The builder keeps a reference to the journal, so the journal must outlive the builder; the step
// is copied in.
engine::TemplateBuilder writes(Journal& journal, std::string step) {
    return [&journal, step](GameObject&) { journal.push_back(step); };
}

// What building `name` runs, in order.
Journal steps_of(const TemplateCatalog& catalog, Journal& journal, const std::string& name) {
    testing_support::TestWorld world;
    GameObject& root = *world.start_empty_scene().create("root").get();
    // Steps left by an earlier build would otherwise show up in this result.
    journal.clear();
    const engine::TemplateBuilder* build = catalog.find(name);
    if (build == nullptr) {
        // Tells an unknown template apart from one that was found but wrote no steps.
        return {"(none)"};
    }
    (*build)(root);
    return journal;
}

// Each case registers its parts in two halves, seals, then builds one template. The expected steps
// follow from the role of each part, not from the order of registration: the base first, then the
// base's extension, then the derived parts from the nearest to the base outwards.
TEST(TemplateCatalog, BasesAndExtensionsComeTogetherInEitherOrder) {
    struct Case {
        const char* name;
        std::function<void(TemplateCatalog&, Journal&)> before;
        std::function<void(TemplateCatalog&, Journal&)> after;
        const char* built;
        Journal expected;
    };
    const auto train = [](TemplateCatalog& c, Journal& j) { c.add("train", writes(j, "train")); };
    const auto tap = [](TemplateCatalog& c, Journal& j) { c.extend("train", writes(j, "tap")); };
    const auto special = [](TemplateCatalog& c, Journal& j) {
        c.derive("special", "train", writes(j, "dressed"));
    };
    const auto golden = [](TemplateCatalog& c, Journal& j) {
        c.derive("golden", "special", writes(j, "gilded"));
    };
    const Case cases[] = {
        {"extension after its template", train, tap, "train", {"train", "tap"}},
        {"extension before its template", tap, train, "train", {"train", "tap"}},
        {"derived after its base", train, special, "special", {"train", "dressed"}},
        {"derived before its base", special, train, "special", {"train", "dressed"}},
        {"derived from a derived one, first",
         golden,
         [&](TemplateCatalog& c, Journal& j) {
             // golden is already registered at this point, before either template under it exists,
             // and must still build as train, dressed, gilded.
             special(c, j);
             train(c, j);
         },
         "golden",
         {"train", "dressed", "gilded"}},
        {"derived keeps its base's extension",
         special,
         [&](TemplateCatalog& c, Journal& j) {
             // Registration runs special, tap, train, the reverse of the expected build. The
             // extension belongs to train, so special gets it before its own part.
             tap(c, j);
             train(c, j);
         },
         "special",
         {"train", "tap", "dressed"}},
    };
    for (const Case& c : cases) {
        Journal journal;
        TemplateCatalog catalog;
        c.before(catalog, journal);
        c.after(catalog, journal);
        EXPECT_EQ(catalog.seal(), std::nullopt) << c.name;
        EXPECT_EQ(steps_of(catalog, journal, c.built), c.expected) << c.name;
    }
}

// seal reports problems as one returned line instead of throwing. The whole text is compared, so
// its wording and the order of the names are fixed by these cases too.
TEST(TemplateCatalog, SealingRefusesWhatWouldLoseAPartInOneLine) {
    struct Case {
        const char* name;
        std::function<void(TemplateCatalog&)> registration;
        const char* problem;
    };
    const engine::TemplateBuilder nothing = [](GameObject&) {};
    const Case cases[] = {
        {"a name added twice",
         [&](TemplateCatalog& c) {
             c.add("train", nothing);
             c.add("train", nothing);
         },
         "templates: 'train' is added twice"},
        {"a derived name that is also added",
         [&](TemplateCatalog& c) {
             c.add("bus", nothing);
             c.derive("special", "bus", nothing);
             c.add("special", nothing);
         },
         "templates: 'special' is added twice"},
        {"an extension of nothing", [&](TemplateCatalog& c) { c.extend("train", nothing); },
         "templates: 'train' is extended, but nothing adds it"},
        {"two extensions of one template",
         [&](TemplateCatalog& c) {
             c.add("train", nothing);
             c.extend("train", nothing);
             c.extend("train", nothing);
         },
         "templates: 'train' is extended twice"},
        {"a missing base", [&](TemplateCatalog& c) { c.derive("special", "crossing", nothing); },
         "templates: 'special' is made from 'crossing', which nothing adds"},
        {"a base made from its own derived one",
         [&](TemplateCatalog& c) {
             // The two form a loop without a real base, and the expected line names only a: one
             // loop counts as one problem.
             c.derive("a", "b", nothing);
             c.derive("b", "a", nothing);
         },
         "templates: 'a' is made from itself"},
        {"only the first three of many, and how many more",
         [&](TemplateCatalog& c) {
             // Five problems: a, b and c are spelled out, while d and e become "and 2 more".
             for (const char* name : {"a", "b", "c", "d", "e"}) {
                 c.extend(name, nothing);
             }
         },
         "templates: 'a' is extended, but nothing adds it; 'b' is extended, but nothing adds it; "
         "'c' is extended, but nothing adds it; and 2 more"},
    };
    for (const Case& c : cases) {
        TemplateCatalog catalog;
        c.registration(catalog);
        // Comparing with an optional lets a catalogue that sealed without complaint fail the
        // check, with no empty value dereferenced.
        EXPECT_EQ(catalog.seal(), std::optional<std::string>(c.problem)) << c.name;
    }
}

TEST(TemplateCatalog, OnlyASealedCatalogueIsReadAndNothingIsExtendedAfter) {
    Journal journal;
    TemplateCatalog catalog;
    catalog.add("train", writes(journal, "train"));
    // Reading too early throws, whereas an unknown name in a sealed catalogue is reported by a
    // null pointer, which steps_of handles.
    EXPECT_THROW((void)catalog.find("train"), std::logic_error);
    ASSERT_EQ(catalog.seal(), std::nullopt);
    EXPECT_THROW(catalog.extend("train", writes(journal, "tap")), std::logic_error);
    EXPECT_THROW(catalog.derive("special", "train", writes(journal, "x")), std::logic_error);
    // After sealing, add refuses a name that is taken but still accepts a new one, as the next
    // call shows.
    EXPECT_THROW(catalog.add("train", writes(journal, "again")), std::logic_error);
    // A test's own stand-in still joins.
    catalog.add("stand_in", writes(journal, "stand_in"));
    EXPECT_EQ(steps_of(catalog, journal, "stand_in"), Journal{"stand_in"});
    // The refused calls left no trace: train still runs its one step, with neither tap nor again.
    EXPECT_EQ(steps_of(catalog, journal, "train"), Journal{"train"});
    // The names come back sorted, not in the order added, and the refused special is not among
    // them.
    EXPECT_EQ(catalog.names(), (std::vector<std::string>{"stand_in", "train"}));
}

}  // namespace
