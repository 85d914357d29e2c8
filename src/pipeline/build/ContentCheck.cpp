
/*
 * Registers the content kinds that plain YAML compilation is enough for, and checks compiled
 * content by really loading it. Each file is loaded in one shared World, then each registered
 * check gets a World of its own. Collect turns exceptions and logged errors into findings, so one
 * bad file does not stop the rest.
 */
#include "engine/animation/AnimatorGraph.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"
#include "pipeline/build/Compiler.h"

namespace pipeline {
namespace {

QUORVI_CONTENT_STEP(Templates, {engine::Resources::kTemplateExtension, &CompileYaml});
QUORVI_CONTENT_STEP(Scenes, {engine::Scenes::kExtension, &CompileYaml});
QUORVI_CONTENT_STEP(Materials, {".material", &CompileYaml});
QUORVI_CONTENT_STEP(Clips, {engine::Clip::kExtension, &CompileYaml});
QUORVI_CONTENT_STEP(Animators, {engine::AnimatorGraph::kExtension, &CompileYaml});

void Load(const std::string& file) {
    engine::Resources& resources = engine::TheWorld().GetResources();
    // Splits at the last dot: "a/b.material" gives "a/b" and ".material". Without a dot the whole
    // name is the path and the extension is empty.
    const std::string_view path = std::string_view(file).substr(0, file.rfind('.')),
                           extension = std::string_view(file).substr(path.size());
    if (extension == engine::Resources::kTemplateExtension) resources.LoadTemplate(path);
    if (extension == engine::Scenes::kExtension)
        engine::TreeBuilder::BuildTemplate(engine::DecodeValue(*resources.Read(file)));
    for (const engine::ResourceKind* kind : engine::RegisteredResourceKinds())
        if (extension == kind->extension) resources.Load(*kind, path);
}

/// Both what the work throws and what it logs as an error are mistakes.
template <class Work>
void Collect(Findings& findings, const std::string& prefix, const Work& work) {
    // Must exist before the work starts, so that it catches what the work logs.
    const engine::LogCapture log;
    try {
        work();
    } catch (const std::exception& error) {
        findings.mistakes.push_back(prefix + error.what());
    }
    findings.mistakes.insert(findings.mistakes.end(), log.Errors().begin(), log.Errors().end());
}

}  // namespace

Findings CheckContent(const BuildOptions& options) {
    engine::WorldSettings settings{.contentFolders = {options.output}};
    if (!options.baseOutput.empty()) settings.contentFolders.push_back(options.baseOutput);

    Findings findings;
    // Set so that the figure is present even if nothing is ever counted.
    findings.figures["dangling_names"] = 0;
    {
        // Load reaches this world through TheWorld. The block ends its life before the checks
        // below make theirs.
        const engine::World world(settings);
        const engine::Folder output(options.output);
        for (const std::string& file : output.List()) {
            Collect(findings, file + ": ", [&] { Load(file); });
            findings.figures["compiled_bytes"] += std::ssize(*output.Read(file));
        }
    }
    // Content that adds to other content is not checked as a whole.
    if (!options.baseOutput.empty()) return findings;
    for (const Check check : RegisteredChecks()) {
        Collect(findings, "", [&] {
            const engine::World world(settings);
            check(findings);
        });
    }
    return findings;
}

}  // namespace pipeline
