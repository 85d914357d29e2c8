#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Poser.h"
#include "engine/scene/Component.h"

namespace engine {

/// What an animator says about one of its states.
struct AnimatorStateInfo {
    /// `StateHash` of its name; 0 for no state.
    int32_t hash = 0;
    /// Passes of the clip so far. Never wrapped or clamped: past 1 a state that does not loop holds its last pose.
    float normalizedTime = 0;
    /// Seconds for one pass.
    float length = 0;
    bool loops = false;
};

/// Runs a graph of states on the nodes below its own, and takes the graph's transitions by itself. Hiding it returns it
/// to the default state with all flags cleared. Fields: `graph`, `unscaledTime`.
///
/// `Play` and `CrossFade` are requests: the last one is applied at the next evaluation, and until then queries show
/// the old state. They answer false, and change nothing, for an unknown state.
class Animator : public Component {
public:
    const Asset<AnimatorGraph>& Graph() const { return m_graph; }
    /// Starts over in the new graph's default state.
    void SetGraph(Asset<AnimatorGraph> graph);
    bool HasState(std::string_view state) const;

    /// Cuts to the state, unless that is running already.
    bool Play(std::string_view state);
    /// Cuts to that point of the state, also when it is running, and cancels a transition.
    bool Play(std::string_view state, float normalizedTime);
    /// The duration is in passes of the state being left.
    bool CrossFade(std::string_view state, float normalizedDuration);

    /// A flag that the graph does not use is ignored, and reads as false.
    void SetFlag(std::string_view flag, bool value);
    bool Flag(std::string_view flag) const;

    /// During a transition this is still the state being left.
    AnimatorStateInfo CurrentState() const { return InfoOf(m_current); }
    /// Its hash is 0 outside a transition. Every transition is seen here for at least one frame.
    AnimatorStateInfo NextState() const { return m_next ? InfoOf(*m_next) : AnimatorStateInfo{}; }
    bool IsInTransition() const { return m_next.has_value(); }
    /// Whether a request waits for the next evaluation.
    bool HasRequest() const { return m_request.has_value(); }

    /// Scales clips and transitions on top of the time scale. Requests are applied at 0 too.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed > 0 ? speed : 0; }
    void SetUnscaledTime(bool unscaled) { m_unscaledTime = unscaled; }
    /// Only remembered, since every clip plays in place.
    bool RootMotion() const { return m_rootMotion; }
    void SetRootMotion(bool on) { m_rootMotion = on; }

    /// One evaluation by hand, which sets the pose at once, drawn or not.
    void Advance(float seconds) { Evaluate(seconds, true); }
    /// A world that draws nothing leaves joints alone until this is called, so a rule that reads one calls it first.
    void SettlePose();

    void Describe(Fields& fields) override;

private:
    struct Run {
        size_t state = 0;
        double passes = 0;
        bool fresh = true;
    };
    struct Request {
        Run run;
        std::optional<float> fadePasses;
    };

    void OnFieldsSet() override;
    void OnDisabled() override { Reset(); }
    void OnAnimate() override;

    void Reset();
    bool Ask(std::string_view state, float passes, std::optional<float> fadePasses);
    void Evaluate(float seconds, bool poseJoints);
    void ApplyRequest();
    void BeginFade(size_t state, float seconds);
    void TakeDueTransition(double passesBefore);
    void Pose();
    Poser::Moment MomentOf(const Run& run) const;
    AnimatorStateInfo InfoOf(const Run& run) const;

    Asset<AnimatorGraph> m_graph;
    Poser m_poser;
    Run m_current;
    std::optional<Run> m_next;
    std::optional<Request> m_request;
    /// What the nodes show now, unless that is a blend.
    std::optional<Poser::Moment> m_shown;
    float m_fadeSeconds = 0, m_fadeElapsed = 0, m_speed = 1;
    uint32_t m_flags = 0, m_resets = 0;
    bool m_unscaledTime = false, m_rootMotion = false, m_poseOwed = false;
};

}  // namespace engine
