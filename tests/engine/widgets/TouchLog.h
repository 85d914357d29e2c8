/*
 * Appends a word and a space for each press, release and click, and sums the drags, so a test can
 * compare a whole run of touches with one string.
 */
#pragma once

#include "engine/widgets/Touch.h"

/// Writes down the touches on its node.
struct TouchLog : engine::Component, engine::TouchListener {
    void OnPress(bool pressed) override { text += pressed ? "down " : "up "; }
    void OnClick() override { text += "click "; }
    void OnDoubleClick() override { text += "double "; }
    void OnDrag(engine::Vec2 delta) override { dragged += delta; }

    std::string text;
    engine::Vec2 dragged;
};
