// The class library's formatter, as an independent reader and writer of the save format.
//
//   print FILE             the file's object, in the layout of the engine's printer
//   copy FILE COPY         reads the file's object and writes it again
//   shared FILE            writes a save game with the sharing and the nulls that our writer never makes
//   foreign FILE           writes an object of no class of the game, with every kind of value
//   time read|write FILE   seconds that the file's object takes, in memory

using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

static class Peer {
  static void Main(string[] args) {
    CultureInfo.CurrentCulture = CultureInfo.InvariantCulture;
    Console.SetOut(new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false)) { AutoFlush = true });
    switch (args[0]) {
      case "print": Print(Read(File.ReadAllBytes(args[1])), "", new List<object>()); break;
      case "copy": File.WriteAllBytes(args[2], Write(Read(File.ReadAllBytes(args[1])))); break;
      case "shared": File.WriteAllBytes(args[1], Write(Shared())); break;
      case "foreign": File.WriteAllBytes(args[1], Write(new Foreign())); break;
      case "time": Time(args[1], File.ReadAllBytes(args[2])); break;
      default: throw new ArgumentException(args[0]);
    }
  }

  static object Read(byte[] bytes) => new BinaryFormatter().Deserialize(new MemoryStream(bytes));

  static byte[] Write(object root) {
    var stream = new MemoryStream();
    new BinaryFormatter().Serialize(stream, root);
    return stream.ToArray();
  }

  static void Print(object value, string indent, List<object> lists) {
    indent += "  ";
    if (value == null) {
      Console.WriteLine("null");
    } else if (value is string) {
      Console.WriteLine($"\"{value}\"");
    } else if (value.GetType().IsPrimitive) {
      Console.WriteLine(value.ToString().ToLowerInvariant());
    } else if (lists.Contains(value)) {
      Console.WriteLine($"list #{lists.IndexOf(value) + 1} again");
    } else if (value is IList list) {
      lists.Add(list);
      Console.WriteLine($"list #{lists.Count} of {list.Count}");
      foreach (object item in list) {
        Console.Write(indent + "- ");
        Print(item, indent, lists);
      }
    } else {
      Console.WriteLine(value.GetType().Name);
      foreach (var field in value.GetType().GetFields()) {
        Console.Write($"{indent}{field.Name}: ");
        Print(field.GetValue(value), indent, lists);
      }
    }
  }

  static SaveGameData Shared() {
    const string name = "Hütte";
    var position = new Vector3Data { x = 1, y = -2.5f, z = 3 };
    var key = new InventoryRecord { itemName = name };
    return new SaveGameData {
      playerPosition = position,
      sceneName = name,
      // Spare capacity is written as a long run of nulls, as one null, and as a short run.
      sceneStates = new List<SceneStateRecord>(1000) { new SceneStateRecord { sceneName = name, playerPosition = position } },
      inventory = new List<InventoryRecord>(3) { key, key },
      storyFlagsA = new List<StoryFlagEntry> { new StoryFlagEntry { name = name, flag = true } },
      // Empty lists of one type share their array.
      storyFlagsB = new List<StoryFlagEntry>(),
    };
  }

  [Serializable] public class Foreign {
    public char letter = '語';
    public decimal money = 1.5m;
    public object[] values = {
      (byte)1, (sbyte)2, (short)3, (ushort)4, 5u, 6L, 7UL, 8.0, 'é', 9m, TimeSpan.Zero, DateTime.MinValue,
      DayOfWeek.Friday, new KeyValuePair<int, string>(1, "inline"), "a😀語".ToCharArray(), new[] { 1m, 2m },
      new[] { "a", null }, new int[2, 3], new string[2, 2], new[] { new int[1], null },
      Array.CreateInstance(typeof(short), new[] { 2 }, new[] { 5 }), new ProgressRecord(),
    };
    public Foreign self;
    public Foreign() { self = this; }
  }

  static void Time(string operation, byte[] bytes) {
    const int warmUpRounds = 10, rounds = 30;
    object root = Read(bytes);
    var watch = new Stopwatch();
    for (int round = -warmUpRounds; round < rounds; ++round) {
      if (round == 0) watch.Start();
      if (operation == "read") Read(bytes); else Write(root);
    }
    Console.WriteLine(watch.Elapsed.TotalSeconds / rounds);
  }
}
