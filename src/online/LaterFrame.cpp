/*
 * Keeps listeners in a queue, stamped with their frame, and raises them in order when a later
 * frame begins.
 */
#include "online/LaterFrame.h"

#include <deque>

#include "engine/scene/World.h"

namespace {

int64_t ThisFrame() { return engine::TheWorld().GetClock().Frame(); }

struct Deliveries : engine::System {
    void BeginFrame() override {
        // A listener queued by another in this loop bears the present frame's number, so it waits.
        while (!waiting.empty() && waiting.front().first < ThisFrame()) {
            const CorvaneEventListener listener = std::move(waiting.front().second);
            waiting.pop_front();
            listener();
        }
    }

    std::deque<std::pair<int64_t, CorvaneEventListener>> waiting;
};

}  // namespace

void OnLaterFrame(CorvaneEventListener listener) {
    engine::TheWorld().Get<Deliveries>().waiting.emplace_back(ThisFrame(), std::move(listener));
}
