#pragma once

#include "toolkit/records/field_roles.h"

namespace tarovin::Velko::Collections::FeedBack {

namespace Common = Collections::Fields;

inline namespace AccessInterfaces {
struct IFeedBackBasicAccess : virtual Common::IGetName,
                              virtual Fields::IGetTime,
                              virtual Common::IGetBit {};
}  // namespace AccessInterfaces
inline namespace NotUse {
struct ISetFeedBackBasic : virtual Common::ISetName,
                           virtual Fields::ISetTime,
                           virtual Common::ISetBit {};
}  // namespace NotUse
struct IFeedBackBasic : virtual IFeedBackBasicAccess, virtual ISetFeedBackBasic {};

inline namespace Class {
/// A feedback's name, its length in seconds, and whether it is the one for a right answer.
class FeedBackBasic : public Common::Named, public virtual IFeedBackBasic {
 public:
  Decimal GetTime() const override { return time_; }
  void SetTime(const Decimal& time) override { time_ = time; }
  bool GetBit() const override { return bit_; }
  void SetBit(bool bit) override { bit_ = bit; }

 private:
  Decimal time_;
  bool bit_ = false;
};
}  // namespace Class

}  // namespace tarovin::Velko::Collections::FeedBack
