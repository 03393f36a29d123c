/*
 * Polls reachability in an endless routine started by Init, relying on the base panel to start no
 * new animation when its state already matches.
 */
#include "game/ui/PanelCheckConnectionUI.h"

#include "engine/ads/Reachability.h"

void PanelCheckConnectionUI::Init() {
  PanelUI::Init();
  StartRoutine(TryToConnect());
}

hush::Routine PanelCheckConnectionUI::TryToConnect() {
  for (;;) {
    co_await hush::NextFrame{};
    co_await hush::NextFrame{};
    co_await hush::NextFrame{};
    if (hush::Reachability::Get() == hush::NetworkReachability::NotReachable) {
      Open();
    } else {
      Close();
    }
  }
}
