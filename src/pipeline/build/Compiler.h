#pragma once

#include <string>
#include <vector>

#include "pipeline/build/Step.h"

namespace pipeline {

struct BuildOptions {
    std::string source, output;
    /// Other content, already compiled, whose sources may be included and whose resources may be named.
    std::string baseSource, baseOutput;
    /// The project's src folder, so that a change to a step redoes just that step's jobs. Without it, any change to the
    /// compiler redoes them all.
    std::string code;
    /// The folder of the npm packages.
    std::string packages;
};

struct BuildResult {
    int compiled = 0, upToDate = 0;
    std::vector<std::string> mistakes;
};

/// Brings the output folder up to date with the sources, running jobs side by side, and removes what no source gives
/// any more. Its bookkeeping lies beside the output folder.
BuildResult CompileContent(const BuildOptions& options);

/// Loads every template, scene and resource of the output folder. Unless it only adds to other content, runs the
/// registered checks too.
Findings CheckContent(const BuildOptions& options);

}  // namespace pipeline
