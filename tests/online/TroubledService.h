/*
 * Overrides two calls of the embedded service: slot reads can fail or wait for release, and score
 * loads answer with whatever scores holds when the later frame comes.
 */
#pragma once

#include "online/LaterFrame.h"
#include "online/social/LocalGameService.h"

/// The embedded game service, with replies that a test can spoil or hold back.
class TroubledService : public LocalGameService {
public:
    using LocalGameService::LocalGameService;

    void ReadSlot(const ServiceSlot& slot, Reply<engine::Bytes> done) override {
        if (failReads) return OnLaterFrame([done] { done(std::nullopt); });
        if (!holdReads) return LocalGameService::ReadSlot(slot, done);
        // Copies the slot and the callback, since the slot is a reference that may be gone when
        // release is called.
        release = [=, this] { LocalGameService::ReadSlot(slot, done); };
    }
    void LoadScores(const std::string&, int, Reply<ServiceScores> done) override {
        OnLaterFrame([this, done] { done(scores); });
    }

    bool failReads = false, holdReads = false;
    CorvaneEventListener release;
    std::optional<ServiceScores> scores;
};
