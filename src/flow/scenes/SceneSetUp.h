#pragma once

/// Puts the options into effect and loads the popups, the tables and the record, unless the title has done so.
void PrepareGameForScene();
