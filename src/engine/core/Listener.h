#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

template <class Signature>
class Listener;

/// No, one or several handlers of an event. Raising an unset listener does nothing and answers a default value.
///
///     popup.OnClose = {this, &Hall::OnPopupClosed};    // goes quiet once `this` is destroyed
///     popup.OnClose.Add({this, [this](UIPopUp*) { Refresh(); }});
///
/// Handlers may change or destroy the listener while it is raised; those present at the start still run.
template <class Result, class... Args>
class Listener<Result(Args...)> {
public:
    Listener() = default;
    Listener(std::nullptr_t) {}

    /// A handler without an owner: whatever it captures must outlive the listener.
    template <class Function>
    requires(!std::is_same_v<Function, Listener> && std::is_invocable_r_v<Result, Function&, Args...>)
        Listener(Function function)
        : m_handlers(std::make_shared<Handlers>(1, Handler{nullptr, {}, std::move(function)})) {}

    /// A member function of the owner, or any function that may run only while the owner lives.
    template <class Owner, class Function>
    Listener(Owner* owner, Function function) {
        Handler handler{owner, Lifeline(owner), {}};
        if constexpr (std::is_member_function_pointer_v<Function>) {
            handler.function = [owner, function](Args... args) {
                return static_cast<Result>((owner->*function)(std::forward<Args>(args)...));
            };
        } else {
            handler.function = std::move(function);
        }
        m_handlers = std::make_shared<Handlers>(1, std::move(handler));
    }

    /// Appends the other's handlers.
    void Add(const Listener& other) {
        auto joined = Without(nullptr);
        if (other.m_handlers) joined->insert(joined->end(), other.m_handlers->begin(), other.m_handlers->end());
        m_handlers = std::move(joined);
    }
    /// Drops every handler of that owner.
    void Remove(const Tracked* owner) { m_handlers = Without(owner); }

    /// Whether raising it would run anything.
    explicit operator bool() const {
        if (!m_handlers) return false;
        for (const Handler& handler : *m_handlers)
            if (handler.IsLive()) return true;
        return false;
    }

    /// Runs the handlers in the order added; the last one gives the answer.
    Result operator()(Args... args) const {
        const auto handlers = m_handlers;
        [[maybe_unused]] std::conditional_t<std::is_void_v<Result>, int, Result> answer{};
        for (size_t i = 0; handlers && i < handlers->size(); ++i) {
            const Handler& handler = (*handlers)[i];
            if (!handler.IsLive()) continue;
            if constexpr (std::is_void_v<Result>) {
                handler.function(args...);
            } else {
                answer = handler.function(args...);
            }
        }
        if constexpr (!std::is_void_v<Result>) return answer;
    }

private:
    struct Handler {
        const Tracked* owner;
        Lifeline lifeline;
        std::function<Result(Args...)> function;

        bool IsLive() const { return !owner || lifeline.IsAlive(); }
    };
    using Handlers = std::vector<Handler>;

    std::shared_ptr<Handlers> Without(const Tracked* owner) const {
        auto kept = m_handlers ? std::make_shared<Handlers>(*m_handlers) : std::make_shared<Handlers>();
        std::erase_if(*kept, [owner](const Handler& h) { return !h.IsLive() || (owner && h.owner == owner); });
        return kept;
    }

    std::shared_ptr<const Handlers> m_handlers;
};

}  // namespace engine
