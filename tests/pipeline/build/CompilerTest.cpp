/*
 * Compiles tiny sets of styles, parts and prefabs in temporary folders and compares the expanded
 * result, the mistakes or the number of files redone. The fixture's constructor writes a style and
 * a part that the tests build on; Expanded adds Main.prefab, builds, and returns either the JSON
 * or the first mistake, so one string comparison covers success and failure. The test of repeated
 * builds relies on each build's output staying in place for the next.
 */
#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "pipeline/build/Compiler.h"

namespace pipeline {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class ContentCompiler : public testing::Test {
protected:
    ContentCompiler() {
        sources.Write("Theme.style",
                      "gap: 8\nsizes: {small: [10, 20], wide: $(sizes.small * 2)}\nBox: {red: {tint: 001122}}");
        sources.Write("Parts/Box.part", R"(
            params: {size: $(sizes.small), tint: none, half: $(size.x / 2)}
            slot: Inside
            Look: {half: $(half), tint: $(tint), extra: 1}
            marks: [1]
            children: [{name: Inside, children: [{name: Dot, at: 1}]}])");
    }

    BuildResult Build() { return CompileContent(options); }

    std::string Expanded(const char* yaml) {
        sources.Write("Main.prefab", yaml);
        const BuildResult result = Build();
        return result.mistakes.empty() ? engine::WriteJson(engine::DecodeValue(*output.Read("Main.prefab")))
                                       : result.mistakes[0];
    }

    engine::TemporaryFolder work;
    engine::Folder sources{work.Root() + "/sources"}, output{work.Root() + "/output"};
    BuildOptions options{.source = sources.Root(), .output = output.Root(), .code = work.Root() + "/code"};
};

TEST_F(ContentCompiler, WorksOutExpressionsLoopsAndIncludes) {
    // In the first case gap is 8, so -8 + 3 * 1.5 is -3.5 and 8 % 3 is 2. In the second, the
    // branch not taken may name something undefined. The loop counts i from 0 and skips 1, leaving
    // p0 and r2. In the last, size [6, 6] replaces the default before half is worked out as 3,
    // null removes extra, +marks appends to the list, Inside/Dot changes the nested child, and New
    // lands in the slot.
    const std::pair<const char*, const char*> cases[] = {
        {"a: $(-gap + 3 * (1 + 0.5))\nb: x$(gap % 3)y\nc: $(sizes.wide)", R"({"a":-3.5,"b":"x2y","c":[20,40]})"},
        {"a: \"$(gap >= 8 and not false ? max(1, 2) : nothing)\"\nb: $strKey\nc: 150E24",
         R"({"a":2,"b":"$strKey","c":"150E24"})"},
        {"a: [{each: [p, q, r], if: $(i != 1), yield: $(item)$(i)}]", R"({"a":["p0","r2"]})"},
        {"{use: Box, style: red, size: [6, 6], Look: {extra: null}, +marks: [2], children: [{name: Inside/Dot, at: 2}, "
         "{name: New}]}",
         R"({"Look":{"half":3,"tint":"001122"},"marks":[1,2],"children":[{"name":"Inside","children":[{"name":"Dot","at":2},{"name":"New"}]}]})"},
    };
    for (const auto& [yaml, json] : cases) EXPECT_EQ(Expanded(yaml), json);
}

TEST_F(ContentCompiler, AMistakeNamesItsPlace) {
    const std::pair<const char*, const char*> cases[] = {{"a: 1\nb: $(gaps)", "gaps"},
                                                         {"a: 1\nuse: Bax", "Bax"},
                                                         {"a: 1\na: 2", "\"a\""},
                                                         {"a: 1\nstyle: blue", "blue"},
                                                         {"a: 1\nuse: Main", "include itself"},
                                                         {"a: 1\nb: ]", ""}};
    for (const auto& [yaml, named] : cases)
        EXPECT_THAT(Expanded(yaml), AllOf(HasSubstr("Main.prefab:"), HasSubstr(named))) << yaml;

    Expanded("children: [{name: Lamp, Lantern: {}}]");
    EXPECT_THAT(CheckContent({.output = output.Root(), .baseOutput = output.Root()}).mistakes,
                ElementsAre(AllOf(HasSubstr("Main.prefab:1:"), HasSubstr("Lantern"), HasSubstr("Main/Lamp"))));
}

TEST_F(ContentCompiler, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    sources.Write("A.prefab", "use: Box");
    sources.Write("B.prefab", "name: B");
    // Only the two prefabs count, not the style and the part beside them.
    EXPECT_EQ(Build().compiled, 2);
    const auto first = output.Read("A.prefab");
    EXPECT_EQ(Build().compiled, 0);

    output.Write("A.prefab", "damaged");
    EXPECT_EQ(Build().compiled, 1);
    EXPECT_EQ(output.Read("A.prefab"), first);

    sources.Write("Parts/Box.part", "name: Changed");
    sources.Remove("B.prefab");
    // A.prefab itself is untouched, but it uses Box, so a change to the part must redo it.
    EXPECT_EQ(Build().compiled, 1);
    EXPECT_NE(output.Read("A.prefab"), first);
    EXPECT_THAT(output.List(), ElementsAre("A.prefab"));
}

}  // namespace
}  // namespace pipeline
