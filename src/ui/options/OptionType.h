#pragma once

#include "engine/core/Enum.h"

/// The rows of the options screen, from the top.
QUORVI_ENUM(OptionType, OT_BackgroundSound, OT_EffectSound, OT_LocalNotification, OT_LangurageChange, OT_Coupon,
            OT_CustomSupport, OT_FacebookLike, OT_GooglPlayLoginout, OT_CloudData);
