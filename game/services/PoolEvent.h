#pragma once
#include <functional>

/// A callback that receives one pooled instance.
template <class T>
using PoolEvent = std::function<void(T)>;
