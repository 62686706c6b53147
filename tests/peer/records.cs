// The game's records, as the class library's formatter would know them.

using System;
using System.Collections.Generic;

[Serializable] public class Vector3Data { public float x, y, z; }
[Serializable] public class InventoryRecord { public string itemName; }
[Serializable] public class ObjectStateRecord { public int instanceId, state; }
[Serializable] public class ObjectActiveRecord { public string objectName; public bool active; }
[Serializable] public class StoryFlagEntry { public string name; public bool flag; }
[Serializable] public class NamedIntEntry { public string name; public int value; }
[Serializable] public class ProgressRecord { public string label; public int progress; }

[Serializable] public class AudioSettingsRecord {
  public float channel1Volume = 0.5f, channel2Volume = 0.5f, channel0Volume = 0.5f, masterVolume = 1;
}

[Serializable] public class GameSettingsRecord {
  public bool subtitles = true, storyOption, vibration = true;
  public int textLanguage = 1, voiceLanguage = 1;
}

[Serializable] public class ControlsOptionsRecord {
  public bool fullScreen;
  public float brightness;
  public int textSize, scaleMode;
  public bool overlayFlag;
}

[Serializable] public class HotspotStateRecord {
  public string objectName;
  public bool flagA, flagB, flagC;
  public List<ObjectStateRecord> branchStates;
}

[Serializable] public class SceneStateRecord {
  public string sceneName;
  public bool fresh;
  public string reserved;
  public List<HotspotStateRecord> hotspotRecords;
  public List<ObjectActiveRecord> objectActiveRecords;
  public List<ObjectStateRecord> branchStates;
  public Vector3Data playerPosition;
}

[Serializable] public class SaveGameData {
  public Vector3Data playerPosition;
  public string sceneName, label;
  public int chapterIndex;
  public float playTime;
  public List<SceneStateRecord> sceneStates;
  public List<InventoryRecord> inventory;
  public string previousSceneName;
  public List<StoryFlagEntry> storyFlagsA, storyFlagsB;
  public List<NamedIntEntry> namedInts;
}
