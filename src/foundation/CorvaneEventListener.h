#pragma once

#include <string>

#include "engine/core/Listener.h"

// The listeners that carry only plain values. One that carries a game type is declared beside that type.
using CorvaneEventListener = engine::Listener<void()>;
using CorvaneEventListenerBoolParam = engine::Listener<void(bool)>;
using CorvaneEventListenerIntParam = engine::Listener<void(int)>;
using CorvaneEventListenerIntIntParam = engine::Listener<void(int, int)>;
using CorvaneEventListenerIntDoubleParam = engine::Listener<void(int, double)>;
using CorvaneEventListenerfloatParam = engine::Listener<void(float)>;
using CorvaneEventListenerStringParam = engine::Listener<void(const std::string&)>;
using CorvaneEventListenerStringFloatParam = engine::Listener<void(const std::string&, float)>;
using CorvaneEventListenerStringStringParam = engine::Listener<void(const std::string&, const std::string&)>;
using CorvaneEventListenerboolReturn = engine::Listener<bool()>;
using CorvaneEventListenerDoubleParamReturn = engine::Listener<bool(double)>;
