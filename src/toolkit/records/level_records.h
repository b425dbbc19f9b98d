/*
 * Keeps answers, missions and levels in memory behind the role interfaces. A level holds shared
 * missions and a mission holds shared answers, and a getter hands out each list as a new vector
 * over the same records. Described, Registers and FreeUse implement the parts that several records
 * have in common; because the roles are inherited virtually, those bodies also answer calls made
 * through IMission or ILevel.
 */
#pragma once

#include "toolkit/collections/search.h"
#include "toolkit/records/level_roles.h"

// A second model of an activity at run time, to be reached through its roles. Pictures and objects
// are looked up in the scene by the name that is set.
namespace tarovin::Velko::Collections::Activity::Class {

class FreeUse : public virtual Fields::IFreeUse {
 public:
  const FreeUseMap& GetFreeUse() const override { return freeUse_; }
  // Taken by value and moved in, so a caller that moves its own map in avoids a copy. A reference
  // obtained earlier from GetFreeUse shows the new map afterwards.
  void SetFreeUse(FreeUseMap freeUse) override { freeUse_ = std::move(freeUse); }

 private:
  FreeUseMap freeUse_;
};

class Registers : public virtual Fields::IRegisters {
 public:
  const RegisterMap& GetRegisters() const override { return registers_; }
  void SetRegisters(RegisterMap registers) override { registers_ = std::move(registers); }

 private:
  RegisterMap registers_;
};

/// What an answer, a mission and a level all have.
class Described : public Common::Named,
                  public virtual Common::IDescription,
                  public virtual Common::ISprite,
                  public virtual Fields::IFlag {
 public:
  std::string GetDescription() const override { return description_; }
  void SetDescription(const std::string& description) override { description_ = description; }
  int GetFlag() const override { return flag_; }
  void SetFlag(int flag) override { flag_ = flag; }
  Sprite GetSprite() const override { return image_; }
  // Searches at the moment of the call and keeps just the result, not the name. To look again
  // after the scene has changed, the name must be set again.
  void SetSprite(const std::string& name) override {
    image_ = Search::SearchSpriteInScene::Instance().GetSearch(name);
  }

 private:
  std::string description_;
  int flag_ = 0;
  Sprite image_;
};

class Answer : public Described, public virtual IAnswer {
 public:
  bool GetIsCorrect() const override { return isCorrect_; }
  void SetIsCorrect(bool isCorrect) override { isCorrect_ = isCorrect; }
  Ref<Object> GetGameObject() const override { return myGameObject_; }
  void SetGameObject(const std::string& name) override { myGameObject_ = Find(name); }

 private:
  bool isCorrect_ = false;
  Ref<Object> myGameObject_;
};

class Mission : public Described, public Registers, public FreeUse, public virtual IMission {
 public:
  // Converts each pointer to IAnswer into one to IAnswerAccess. Adding to or removing from the
  // result leaves answers_ alone, but the pointers still lead to the mission's own records.
  std::vector<Shared<IAnswerAccess>> GetAnswerList() const override {
    return {answers_.begin(), answers_.end()};
  }
  void SetAnswerList(std::vector<Shared<IAnswer>> list) override { answers_ = std::move(list); }

 private:
  std::vector<Shared<IAnswer>> answers_;
};

class Level : public Described, public Registers, public FreeUse, public virtual ILevel {
 public:
  Decimal GetMinTime() const override { return minTime_; }
  void SetMinTime(const Decimal& seconds) override { minTime_ = seconds; }
  Decimal GetMaxTime() const override { return maxTime_; }
  void SetMaxTime(const Decimal& seconds) override { maxTime_ = seconds; }
  // Held apart from amountOfLife_: setting either leaves the other as it was, so a caller that
  // wants both must set both.
  int GetMaxLifes() const { return maxLifes_; }
  void SetMaxLifes(int lives) { maxLifes_ = lives; }
  int GetMaxMissions() const { return maxMissions_; }
  void SetMaxMissions(int missions) { maxMissions_ = missions; }
  int GetAmountOfLife() const override { return amountOfLife_; }
  void SetAmountOfLife(int lives) override { amountOfLife_ = lives; }
  int GetAmountOfMission() const override { return amountOfMission_; }
  void SetAmountOfMission(int missions) override { amountOfMission_ = missions; }

  std::vector<Shared<IMissionAccess>> GetMissionList() const override {
    return {missions_.begin(), missions_.end()};
  }
  void SetMissionList(std::vector<Shared<IMission>> list) override { missions_ = std::move(list); }

 private:
  Decimal minTime_;
  Decimal maxTime_;
  int maxLifes_ = 0;
  int maxMissions_ = 0;
  int amountOfLife_ = 0;
  int amountOfMission_ = 0;
  std::vector<Shared<IMission>> missions_;
};

}  // namespace tarovin::Velko::Collections::Activity::Class
