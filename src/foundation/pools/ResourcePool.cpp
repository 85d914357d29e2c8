/*
 * Shows, hides or destroys the pooled object; each does nothing once it is gone.
 */
#include "foundation/pools/ResourcePool.h"

void ResourcePool::Active() {
    if (m_objResource) m_objResource->SetActive(true);
}

void ResourcePool::Deactive() {
    if (m_objResource) m_objResource->SetActive(false);
}

void ResourcePool::Destroy() {
    if (m_objResource) m_objResource->Destroy();
}
