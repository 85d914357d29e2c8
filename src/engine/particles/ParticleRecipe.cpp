/*
 * Ties the names used in a particle template to the recipe's fields, and reads a range from its
 * two ends. `ParticleSystem::Describe` passes its own `Fields` through here, so these names stand
 * on one level with `playOnEnable` and `leads` and must differ from them.
 */
#include "engine/particles/ParticleRecipe.h"

namespace engine {

void FieldCodec<Range>::Read(Range& field, const Value& value, Node*) {
    const Vec2 ends = value.AsVec2();
    // Equal ends pass and give a fixed number, while `[3, 1]` is refused. Code that takes `high`
    // as the largest value, such as the reckoning of how long a system lives, depends on this
    // order.
    if (ends.x > ends.y) value.Refuse("a number, or a lower and a higher one");
    field = {ends.x, ends.y};
}

// Times count from the start of each pass, not from the start of the system.
void ParticleRecipe::Burst::Describe(Fields& fields) {
    fields.Add("time", time);
    fields.Add("count", count);
}

void ParticleRecipe::Describe(Fields& fields) {
    fields.Add("delay", delay);
    fields.Add("duration", duration);
    fields.Add("loop", loop);
    fields.Add("prewarm", prewarm);
    fields.Add("unscaledTime", unscaledTime);
    fields.Add("rate", rate);
    fields.Add("count", count);
    fields.Add("bursts", bursts);
    fields.Add("life", life);
    fields.Add("interfaceScale", interfaceScale);
    fields.Add("leftBehind", leftBehind);
    fields.Add("offset", offset);
    fields.Add("turn", turn);
    fields.Add("shape", shape);
    fields.Add("radius", radius);
    fields.Add("spread", spread);
    fields.Add("arc", arc);
    fields.Add("even", even);
    fields.Add("box", box);
    fields.Add("speed", speed);
    fields.Add("drift", drift);
    fields.Add("gravity", gravity);
    fields.Add("drag", drag);
    fields.Add("orbit", orbit);
    fields.Add("wobble", wobble);
    fields.Add("facing", facing);
    fields.Add("mesh", mesh);
    fields.Add("size", size);
    fields.Add("angle", angle);
    fields.Add("spin", spin);
    fields.Add("aspect", aspect);
    fields.Add("stretch", stretch);
    fields.Add("trail", trail);
    fields.Add("tile", tile);
    fields.Add("tiles", tiles);
    fields.Add("colors", colors);
    fields.Add("pickColor", pickColor);
    fields.Add("additive", additive);
    fields.Add("sizeOverLife", sizeOverLife);
    fields.Add("alphaOverLife", alphaOverLife);
    fields.Add("onTop", onTop);
}

}  // namespace engine
