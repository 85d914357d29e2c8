/*
 * Compiles the content or counts what the compiled folder holds, depending on the subcommand. Both
 * subcommands fill one shared options value and end in the same check of the compiled result.
 * Mistakes are printed and then thrown, which RunProgram turns into exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Program.h"
#include "engine/core/Format.h"
#include "engine/scene/Resources.h"
#include "pipeline/build/Compiler.h"

namespace {

void RefuseMistakes(const std::vector<std::string>& mistakes) {
    // Prints the whole list before throwing, so one run shows every mistake. An empty list passes
    // through silently.
    for (const std::string& mistake : mistakes) std::cerr << mistake << '\n';
    if (!mistakes.empty()) throw std::runtime_error(engine::Format("Mistakes in the content: {0}", mistakes.size()));
}

}  // namespace

// Only a fault in setting up the flags can throw past RunProgram.
int main(int count, char** arguments) {  // NOLINT(bugprone-exception-escape)
    CLI::App flags("Compiles Quorvi's content.");
    flags.require_subcommand(1);
    // This default serves only the report, since the build requires --output: it removes whatever
    // else the folder holds.
    pipeline::BuildOptions options{.output = engine::InstalledContentFolder()};

    CLI::App* build = flags.add_subcommand("build", "Compile what has changed, then check the result");
    build->add_option("--source", options.source, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    build->add_option("--output", options.output, "The folder to fill; anything else in it is removed")->required();
    build->add_option("--base-source", options.baseSource, "Other sources that these may include");
    build->add_option("--base-output", options.baseOutput, "Where those were compiled to");
    build->add_option("--code", options.code, "The compiler's own sources, to redo only the steps that changed");
    build->add_option("--packages", options.packages, "The folder of npm packages");
    CLI::App* report = flags.add_subcommand("report", "Count what the compiled content holds");
    report->add_option("--content", options.output, "The compiled folder")->check(CLI::ExistingDirectory);

    return RunProgram(flags, count, arguments, [&] {
        // A subcommand converts to true only when it was given on the command line.
        if (*build) {
            const pipeline::BuildResult result = pipeline::CompileContent(options);
            // Mistakes in the sources end the build here, before the result is checked.
            RefuseMistakes(result.mistakes);
            // With 3 compiled and 7 up to date this prints "Compiled 3 of 10 sources"; with none
            // compiled it prints nothing.
            if (result.compiled > 0)
                std::cout << engine::Format("Compiled {0} of {1} sources\n", result.compiled,
                                            result.compiled + result.upToDate);
        }
        const pipeline::Findings findings = pipeline::CheckContent(options);
        if (*report) {
            for (const auto& [name, value] : findings.figures) std::cout << name << ": " << value << '\n';
        }
        // Comes after the figures, so a report still shows its counts when there are mistakes.
        RefuseMistakes(findings.mistakes);
    });
}
