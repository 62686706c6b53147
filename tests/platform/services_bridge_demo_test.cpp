#include "platform/services_bridge_demo.h"

#include "tests/platform/java_fixture.h"
#include "tests/support/world_test.h"

namespace {

using namespace java_fixture;

class ServicesBridgeDemoTest : public WorldTest {
 protected:
  ServicesBridgeDemoTest() {
    JavaSide::SetStaticField("net.adventure.player.PlayerActivity", "currentActivity",
                             JavaSide::NewObject("Activity"));
    JavaSide::DefineStatic("net.adventure.services.ServicesBridge", "start", {JavaKind::Object},
                           JavaKind::Void, {});
    JavaSide::DefineStatic("net.adventure.services.Achievements", "load",
                           {JavaKind::Object, JavaKind::Boolean, JavaKind::Object}, JavaKind::Void,
                           [this](const JavaObject&, const std::vector<JavaValue>& arguments) {
                             callback = arguments[2].As<JavaObject>();
                             return JavaValue();
                           });
    JavaSide::DefineStatic("net.adventure.services.Achievements", "increment",
                           {JavaKind::Object, JavaKind::String, JavaKind::Int}, JavaKind::Void, {});
    demo = Spawn<ServicesBridgeDemo>("Console");
    Step();
  }

  JavaObject callback;
  engine::Ref<ServicesBridgeDemo> demo;
};

TEST_F(ServicesBridgeDemoTest, AnswersFromTheJavaThreadAreLoggedAndKeptOnceTheFrameTakesThemOver) {
  demo->LoadAchievements();
  const JavaObject achievement = Achievement("explorer");
  JavaSide::Post([this, achievement] { callback.Call("onSuccess", JavaList({achievement})); });
  JavaSide::Wait();
  EXPECT_THAT(demo->loadedAchievementIds, IsEmpty());
  EXPECT_EQ(log.Count("Loaded 1 achievements"), 0);

  Step();
  EXPECT_THAT(demo->loadedAchievementIds, ElementsAre("explorer"));
  EXPECT_EQ(log.Count("Loaded 1 achievements: explorer"), 1);

  demo->IncrementAchievement(0);
  EXPECT_THAT(JavaSide::JournalText({engine::JavaCall::Kind::CallStatic}).back(),
              testing::EndsWith("Achievements.increment(Activity, \"explorer\", 1)"));
}

TEST_F(ServicesBridgeDemoTest, AnAnswerForADestroyedConsoleIsDropped) {
  demo->LoadAchievements();
  engine::DestroyImmediate(&demo->gameObject());
  JavaSide::Post([this] { callback.Call("onSuccess", JavaList({})); });
  JavaSide::Wait();
  Step();
  EXPECT_EQ(log.Count("Loaded"), 0);
}

}  // namespace
