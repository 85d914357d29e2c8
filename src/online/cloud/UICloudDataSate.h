#pragma once

#include "engine/core/Enum.h"

/// What the cloud save screen offers: both directions, upload only, download only, download only because the ids
/// differ, and both directions to a guest who has found a cloud copy.
QUORVI_ENUM(UICloudDataSate, CDS_ALL, CDS_Upload, CDS_Download, CDS_Error_ID, CDS_Select);

inline bool OffersUpload(UICloudDataSate eState) { return eState != CDS_Download && eState != CDS_Error_ID; }
inline bool OffersDownload(UICloudDataSate eState) { return eState != CDS_Upload; }
