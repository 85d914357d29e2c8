#pragma once

// The general-purpose functions are one namespace, in a file for each topic.
#include "foundation/helpers/Layout.h"
#include "foundation/helpers/NodeSearch.h"
#include "foundation/helpers/RandomPicks.h"
#include "foundation/helpers/TextParsing.h"
#include "foundation/helpers/ValueTexts.h"
