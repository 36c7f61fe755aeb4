#pragma once
#include <type_traits>

#include "platform/reflect/Reflection.h"

// Say each reflected member once: the name scenes and scripts use is the
// member's own token, so declaration, name and pointer cannot drift apart.
//
//   void GamePlayScript::describe(plat::Schema<GamePlayScript>& s) {
//       GB_STATIC(s, GameComplete);  // s.staticField("GameComplete", &GamePlayScript::GameComplete)
//       GB_FIELD(s, LevelTime);      // s.field("LevelTime", &GamePlayScript::LevelTime)
//       GB_OP(s, GameStartFun);      // s.op("GameStartFun", &GamePlayScript::GameStartFun)
//   }
//
// A member shown under another name keeps the long form (s.op("Name", &T::other)).
namespace game::describe_detail {
template <class T>
T* selfOf(plat::Schema<T>&);  // declared only: names T inside decltype
}  // namespace game::describe_detail

#define GB_SELF(s) std::remove_pointer_t<decltype(::game::describe_detail::selfOf(s))>
#define GB_FIELD(s, name) (s).field(#name, &GB_SELF(s)::name)
#define GB_STATIC(s, name) (s).staticField(#name, &GB_SELF(s)::name)
#define GB_OP(s, name) (s).op(#name, &GB_SELF(s)::name)
