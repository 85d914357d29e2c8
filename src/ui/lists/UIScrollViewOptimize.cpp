/*
 * Registers the scroll view component whose content bounds a list can set.
 */
#include "ui/lists/UIScrollViewOptimize.h"

QUORVI_COMPONENT(UIScrollViewOptimize);
