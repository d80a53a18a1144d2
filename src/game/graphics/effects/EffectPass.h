#pragma once

/// The passes of the shader "Hidden/ImageEffects".
namespace tw::EffectPass {

constexpr int kBloomBright = 0;
constexpr int kFinalBloom = 1;
constexpr int kDofDownsample = 2;
constexpr int kDofCombine = 3;
constexpr int kDofMiddleBlur = 4;
constexpr int kFinalDof = 5;
constexpr int kFinalDofBloom = 6;
constexpr int kBakeLut = 8;
constexpr int kFinalGrading = 9;

} // namespace tw::EffectPass
