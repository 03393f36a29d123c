/*
 * Moves one skin's owned flag and ad count between memory and the settings.
 */
#include "game/core/SkinIdIcon.h"

#include "engine/core/Settings.h"

using hush::Settings;

void SkinIdIcon::Reload() {
  // The default applies only while the key is unset.
  isUnlock = Settings::GetInt(UnlockKey(), id == 0 ? 1 : 0) == 1;
  adsCount = Settings::GetInt(AdsKey(), 0);
}

void SkinIdIcon::Unlock() {
  isUnlock = true;
  Settings::SetInt(UnlockKey(), 1);
}

void SkinIdIcon::AdsWatch() {
  ++adsCount;
  Settings::SetInt(AdsKey(), adsCount);
}
