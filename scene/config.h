#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The scene components' names, texts and fixed values.
namespace config {

/// What `LayerByName` sets when the scene names no layer.
inline constexpr std::string_view kDefaultSceneLayerName = "Default";

/// `CountdownTimer.ResetShort` sets this many seconds, whatever the scene gave.
inline constexpr float kCountdownShortSeconds = 0.1f;
/// Seconds that `HideAfterEventDelay` waits after each enable.
inline constexpr float kHideAfterEventSeconds = 0.1f;
/// Seconds before `AnimatorPairToggle` makes its hotspot usable again.
inline constexpr float kPairToggleReenableSeconds = 3.0f;
/// The two bools that `AnimatorPairToggle` sets on both its animators.
inline constexpr std::string_view kPairFirstParameter = "PairOn";
inline constexpr std::string_view kPairSecondParameter = "PairOff";

/// Between a chain link's name and its index.
inline constexpr std::string_view kChainLinkSeparator = "_";

/// Defaults of `AnimatorPairReset`, `AnimatorParamByName` and the bool of `AnimatorBoolSwitch`.
inline constexpr std::string_view kPairResetParameter = "Idle";
inline constexpr std::string_view kParamByNameParameter = "Active";
inline constexpr std::string_view kBoolSwitchParameter = "Open";

/// The object that `PersistentSingletonHolder.Instance` looks for, and the one that
/// `PersistentHelperFactory.Instance` makes.
inline constexpr std::string_view kPersistentSingletonObjectName = "PersistentSingleton";
inline constexpr std::string_view kPersistentHelperObjectName = "PersistentHelper";

}  // namespace config

// Log lines; the object's name and type lead each.
namespace config {

inline constexpr std::string_view kEmptyListLine = "does nothing: its list is empty";
inline constexpr std::string_view kRenameSkipLine = "cannot rename";

}  // namespace config

// Motion components.
namespace config {

/// The input button that fires an `ImpactShooter`, and the animator trigger of each shot.
inline constexpr std::string_view kFireButton = "Fire";
inline constexpr std::string_view kShotTrigger = "Shoot";

/// The physic materials that choose a shot's impact, by position: the first picks the primary impact.
inline constexpr std::array<std::string_view, 8> kImpactMaterials = {"Concrete", "Wood",    "Metal", "Glass",
                                                                     "Water",    "Foliage", "Dirt",  "Flesh"};

/// The animator triggers that a carrier sets on its rider when it sets off and when it arrives.
inline constexpr std::string_view kCarrierStartTrigger = "Ride";
inline constexpr std::string_view kCarrierEndTrigger = "Dismount";

/// The float property that the torque toy sets on its renderer's material.
inline constexpr std::string_view kSpinProperty = "_Spin";


/// The shader float that `ShaderFloatSetter` drives, and the colour that `MaterialColorFlicker` flickers.
inline constexpr std::string_view kShaderFloatProperty = "_Blend";
inline constexpr std::string_view kFlickerColourProperty = "_TintColor";
/// What `MaterialBlinker` writes at each blink.
inline constexpr std::string_view kBlinkLine = "Blink";

/// The volumetric lighting's shader, buffers, textures and error.
inline constexpr std::string_view kVolumetricShader = "Hidden/VolumetricLight";
inline constexpr std::string_view kVolumetricLightBufferName = "Volumetric light";
inline constexpr std::string_view kVolumetricCascadeBufferName = "Volumetric cascade shadows";
inline constexpr std::string_view kVolumetricShaderMissing = "The volumetric light shader is missing";
inline constexpr std::string_view kVolumetricNoisePath = "volumetric/NoiseVolume";
inline constexpr std::string_view kVolumetricNoiseName = "Volumetric noise";
inline constexpr std::string_view kVolumetricDitherName = "Volumetric dither";
inline constexpr std::string_view kVolumetricFullLightName = "Volume light";
inline constexpr std::string_view kVolumetricHalfLightName = "Volume light, half";
inline constexpr std::string_view kVolumetricQuarterLightName = "Volume light, quarter";
inline constexpr std::string_view kVolumetricHalfDepthName = "Volume depth, half";
inline constexpr std::string_view kVolumetricQuarterDepthName = "Volume depth, quarter";
inline constexpr std::string_view kVolumetricSpotMeshName = "Volumetric spot";

/// The volumetric shader's properties and keywords.
namespace volumetric {
inline constexpr std::string_view kCameraForward = "_CameraForward";
inline constexpr std::string_view kSampleCount = "_SampleCount";
inline constexpr std::string_view kNoiseVelocity = "_NoiseVelocity";
inline constexpr std::string_view kNoiseData = "_NoiseData";
inline constexpr std::string_view kPhase = "_MieG";
inline constexpr std::string_view kVolume = "_VolumetricLight";
inline constexpr std::string_view kDepthTexture = "_CameraDepthTexture";
inline constexpr std::string_view kDepthTest = "_ZTest";
inline constexpr std::string_view kHeightFog = "_HeightFog";
inline constexpr std::string_view kWorldViewProjection = "_WorldViewProj";
inline constexpr std::string_view kWorldView = "_WorldView";
inline constexpr std::string_view kLightPosition = "_LightPos";
inline constexpr std::string_view kLightDirection = "_LightDir";
inline constexpr std::string_view kLightColour = "_LightColor";
inline constexpr std::string_view kLightMatrix = "_MyLightMatrix0";
inline constexpr std::string_view kCookie = "_LightTexture0";
inline constexpr std::string_view kShadowMap = "_ShadowMapTexture";
inline constexpr std::string_view kPlaneDistance = "_PlaneD";
inline constexpr std::string_view kConeCosine = "_CosAngle";
inline constexpr std::string_view kConeApex = "_ConeApex";
inline constexpr std::string_view kConeAxis = "_ConeAxis";
inline constexpr std::string_view kWorldToShadow = "_MyWorld2Shadow";
inline constexpr std::string_view kMaxRayLength = "_MaxRayLength";
inline constexpr std::string_view kFrustumCorners = "_FrustumCorners";
inline constexpr std::string_view kCascadeShadowMap = "_CascadeShadowMapTexture";
inline constexpr std::string_view kSource = "_Source";
inline constexpr std::string_view kHalfDepth = "_HalfResDepthBuffer";
inline constexpr std::string_view kHalfLight = "_HalfResColor";
inline constexpr std::string_view kQuarterDepth = "_QuarterResDepthBuffer";
inline constexpr std::string_view kQuarterLight = "_QuarterResColor";
inline constexpr std::string_view kDither = "_DitherTexture";
inline constexpr std::string_view kNoise = "_NoiseTexture";

inline constexpr std::string_view kHeightFogKeyword = "HEIGHT_FOG";
inline constexpr std::string_view kNoiseKeyword = "NOISE";
inline constexpr std::string_view kPointKeyword = "POINT";
inline constexpr std::string_view kPointCookieKeyword = "POINT_COOKIE";
inline constexpr std::string_view kSpotKeyword = "SPOT";
inline constexpr std::string_view kDirectionalKeyword = "DIRECTIONAL";
inline constexpr std::string_view kDirectionalCookieKeyword = "DIRECTIONAL_COOKIE";
inline constexpr std::string_view kCubeShadowsKeyword = "SHADOWS_CUBE";
inline constexpr std::string_view kDepthShadowsKeyword = "SHADOWS_DEPTH";
}  // namespace volumetric

}  // namespace config

// Camera and screen effects.
namespace config {

/// The highlight glow's shaders: blur passes 0 and 1; silhouette 0, extraction 2 and composite 3.
inline constexpr std::string_view kHighlightBlurShader = "Hidden/HighlightBlur";
inline constexpr std::string_view kHighlightCompositeShader = "Hidden/HighlightComposite";
inline constexpr std::string_view kBlurOffsetsProperty = "_BlurOffsets";
inline constexpr std::string_view kExtractValueProperty = "_ExtractValue";
inline constexpr std::string_view kBlurredSilhouettesProperty = "_BlurredSilhouettes";
inline constexpr std::string_view kHighlightTintProperty = "_HighlightTint";
inline constexpr std::string_view kCompositeValueProperty = "_CompositeValue";
/// Global: the main texture of the object being drawn as a silhouette, and its highlight level.
inline constexpr std::string_view kSilhouetteTextureProperty = "_SilhouetteTex";
inline constexpr std::string_view kHighlightLevelProperty = "_HighlightLevel";
inline constexpr std::string_view kSilhouetteAlphaTestKeyword = "SILHOUETTE_ALPHA_TEST";
inline constexpr std::string_view kSilhouetteTextureName = "Highlight silhouettes";
inline constexpr std::string_view kHighlightShaderMissingLine = "The hotspot glow is off: one of its shaders is missing";

/// The anti-aliasing's two vectors: the screen's texel size, and twice it with half a texel.
inline constexpr std::string_view kTexelSizeProperty = "_TexelSize";
inline constexpr std::string_view kScaledTexelSizeProperty = "_ScaledTexelSize";
inline constexpr std::string_view kAntiAliasingOffLine =
    "The anti-aliasing is off: the quality manager has no shader that this device supports";

inline constexpr std::string_view kScreenShader = "Hidden/ScreenShader";
inline constexpr std::array<std::string_view, 4> kScreenShaderValues = {"_Value1", "_Value2", "_Value3", "_Value4"};
inline constexpr std::string_view kScreenShaderOffLine = "The screen shader effect is off: its shader is missing or unsupported";

inline constexpr std::string_view kNoProfileLine = "has no post-processing profile to write the brightness into";
inline constexpr std::string_view kAnimatorUnsetLine =
    "is off: it needs a slider and a post-processing behaviour with a profile";
/// The text material's rotation matrix.
inline constexpr std::string_view kTextRotationProperty = "_TextRotation";

/// The letterbox backdrop camera's object, and the pose of a layout on screens narrower than 1.7.
inline constexpr std::string_view kLetterboxBackdrop = "Letterbox Backdrop";
inline constexpr double kNarrowScreenAspect = 1.7;

/// The objects of the run-time camera rig: the real camera, the virtual camera and its look-at target,
/// the free-look camera and its look-at and follow targets.
inline constexpr std::string_view kRigCameraHost = "Main Camera";
inline constexpr std::string_view kRigVirtualCamera = "Rig Virtual Camera";
inline constexpr std::string_view kRigLookTarget = "Rig Look Target";
inline constexpr std::string_view kRigFreeLook = "Rig Free Look";
inline constexpr std::string_view kRigFreeLookTarget = "Rig Free Look Target";
inline constexpr std::string_view kRigFreeLookFollow = "Rig Free Look Follow";
inline constexpr std::string_view kRigMissingLine = "cannot build the camera rig: there is no object";
/// Seconds of real time between two switches of the free-look camera.
inline constexpr float kFreeLookSwitchSeconds = 10;

/// The texture-bake screen.
inline constexpr std::string_view kBakeLabel = "Atlas bake took ";
inline constexpr std::string_view kBakeNowCaption = "Bake now";
inline constexpr std::string_view kBakeOverFramesCaption = "Bake over frames";
inline constexpr std::string_view kBakeShader = "Unlit/Texture";
inline constexpr std::string_view kAtlasesBuiltLine = "Atlases built";
inline constexpr std::string_view kBakeDoneLine = "Bake done at frame ";
inline constexpr std::string_view kBakersMissingLine = "has no texture baker on its target or no mesh baker below it";

}  // namespace config

// Interface helpers.
namespace config {

/// The alpha above which a pixel of an image with `UiHighlightHelper` takes the pointer.
inline constexpr float kHitAreaAlphaThreshold = 0.005f;
/// `TimedCanvasFade` holds its delay within this many seconds.
inline constexpr float kLongestFadeDelay = 1e7f;
/// `TextPhaseCycler`'s rhythm, in seconds of game time, the starts of its second and third phases, and
/// their texts.
inline constexpr float kTextPhaseCycle = 1.5f;
inline constexpr float kSecondTextPhaseAt = 0.5f;
inline constexpr float kThirdTextPhaseAt = 1.0f;
inline constexpr std::array<std::string_view, 3> kTextPhases = {"Loading.", "Loading..", "Loading..."};

}  // namespace config
