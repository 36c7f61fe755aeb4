#pragma once
#include <memory>

#include "platform/physics/Collider.h"
#include "platform/terrain/TerrainData.h"

namespace plat {

// The collision surface of a terrain: a height field over the live samples of
// its data, so an edit is felt from the next physics step (bodies resting on
// it are woken). Setting other data rebuilds the field.
class TerrainCollider final : public Collider {
public:
    std::shared_ptr<TerrainData> data() const { return data_; }
    void setData(std::shared_ptr<TerrainData> d) {
        data_ = std::move(d);
        refresh();
    }

    ColliderShape shape() const override;
    std::string typeName() const override { return "TerrainCollider"; }

protected:
    std::uint64_t contentVersion() const override { return data_ ? data_->version() : 0; }

private:
    std::shared_ptr<TerrainData> data_;
};

}  // namespace plat
