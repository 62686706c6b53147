#pragma once

/// The volumes of the audio channels.
class AudioVolumeSettings {
 public:
  /// Called at every scene start. Loads nothing so far: the game does not store these yet.
  static void LoadFromSave() {}
};
