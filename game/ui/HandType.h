#pragma once

/// Which tutorial hand a HandTuto shows.
enum class HandType { none = 0, man = 1, woman = 2 };
