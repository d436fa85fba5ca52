#pragma once

#include <string>

/// The running game's source of chance. The same seed gives the same draws on every platform.
namespace vusk::Random {

/// From `min` up to but without `max`; `min` when that range is empty.
int Range(int min, int max);
/// Either bound may be drawn.
float Range(float min, float max);
double Range(double min, double max);
/// From 0 to 1, both included.
float Value();
/// A version-4 GUID: 36 characters, lower case, in groups 8-4-4-4-12.
std::string NewGuid();

}  // namespace vusk::Random
