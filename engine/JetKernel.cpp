#include "engine/JetKernel.h"

#include "model/DesignState.h"

namespace orx::engine {

float jetRadius(const JetStep& step, float vb, double spread) {
    if (!(step.v > vb)) {
        return 0.0f;
    }
    return static_cast<float>(spread * step.s *
                              std::sqrt(0.5 * std::log(static_cast<double>(step.v) / vb)));
}

JetKernel::JetKernel(const JetSetting& setting)
    : setting_(setting) {
    const JetShape& shape = setting.shape;
    u0_ = static_cast<float>(0.001 * setting.Vol / setting.area);
    To_ = static_cast<float>(setting.to + model::kKelvinOffset);
    dT_ = static_cast<float>(setting.tz - To_);
    sqrtArea_ = std::sqrt(setting.area);
    Ar_ = static_cast<float>(sqrtArea_ * kJetGravityConstant * dT_ / To_ / u0_ / u0_);
    a_ = static_cast<float>(setting.angle * 3.141593 * (1.0 / 180));
    x0_ = static_cast<float>(0.05 * std::ceil((shape.outletSize / shape.spread) * 6.6666667));
    tanA_ = std::tan(static_cast<double>(a_));
    cosA_ = std::cos(static_cast<double>(a_));
    velocityFactor_ = (shape.outletSize / shape.spread) * shape.aspect;
}

bool JetKernel::isValid() const {
    return std::isfinite(u0_) && u0_ > 0.0f && std::isfinite(Ar_) && std::isfinite(x0_) &&
           std::isfinite(velocityFactor_) && setting_.shape.outletSize > 0.0 &&
           setting_.shape.spread > 0.0 && std::isfinite(setting_.vp) && setting_.vp > 0.0;
}

float JetKernel::trajectory(float x, float K, float Ar) const {
    const double reach = x / sqrtArea_ / cosA_;
    return static_cast<float>(x * tanA_ + K * 0.04056 * Ar * sqrtArea_ * reach * reach * reach);
}

float JetKernel::edgeVelocity(double d, double s) const {
    const double q = d / setting_.shape.spread / s;
    return static_cast<float>(std::exp(-2.0 * q * q) * u0_ * velocityFactor_ / s);
}

} // namespace orx::engine
