#pragma once

// The tags that task zones test. Level designers set them on scene objects;
// code only ever writes Untagged.
namespace game::Tags {

inline constexpr const char* park = "park";                      // a machine's parking target
inline constexpr const char* meetPoint = "meetPoint";            // the car's first-stage meeting point
inline constexpr const char* car1 = "car1";                      // first car of a two-car parking level
inline constexpr const char* car2 = "car2";                      // second car of a two-car parking level
inline constexpr const char* truckhand = "truckhand";            // hint volume on the route
inline constexpr const char* plant = "plant";                    // spot where a working machine is set down
inline constexpr const char* diggerComplete = "diggerComplete";  // finishing volume of a digger level
inline constexpr const char* sand = "sand";                      // sand heap
inline constexpr const char* truckbody = "truckbody";            // load bed of the dump truck
inline constexpr const char* bucket = "bucket";                  // a machine's working tool (bucket, hook)
inline constexpr const char* barPos = "barPos";                  // steel-bar slot; concrete pour spot
inline constexpr const char* PipePos = "PipePos";                // pipe slot; forklift crate slot
inline constexpr const char* drop = "drop";                      // mixer drop spot; a piece that can be smashed off
inline constexpr const char* Object = "Object";                  // a loose load that can be carried
inline constexpr const char* Picked = "Picked";                  // the forklift's picking part
inline constexpr const char* Roller = "Roller";                  // road roller drum
inline constexpr const char* Dest = "Dest";                      // the filling stream of the road-mud power
inline constexpr const char* StratEffect = "StratEffect";        // effect trigger on the road route
inline constexpr const char* Player = "Player";                  // the player's vehicle or hero body
inline constexpr const char* MainCamera = "MainCamera";          // the main camera's volume
inline constexpr const char* cutter = "cutter";                  // tree cutter blade
inline constexpr const char* hand = "hand";                      // the hero's stone-breaking hand
inline constexpr const char* stones = "stones";                  // breakable stones
inline constexpr const char* StoneArea = "StoneArea";            // stone-cutting area marker
inline constexpr const char* Terrain = "Terrain";                // diggable terrain
inline constexpr const char* coin = "coin";                      // coin pickups
inline constexpr const char* mysounds = "mysounds";              // vehicle sound objects, silenced at the end
inline constexpr const char* Untagged = "Untagged";              // takes part in no further match

}  // namespace game::Tags
