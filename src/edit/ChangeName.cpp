#include "edit/ChangeName.h"

ChangeName ChangeNameOf(Arrangement arrangement) {
    switch (arrangement) {
    case Arrangement::kAlignLefts:
        return ChangeName::AlignLefts;
    case Arrangement::kAlignCentres:
        return ChangeName::AlignCentres;
    case Arrangement::kAlignRights:
        return ChangeName::AlignRights;
    case Arrangement::kAlignTops:
        return ChangeName::AlignTops;
    case Arrangement::kAlignMiddles:
        return ChangeName::AlignMiddles;
    case Arrangement::kAlignBottoms:
        return ChangeName::AlignBottoms;
    case Arrangement::kSameWidth:
        return ChangeName::SameWidth;
    case Arrangement::kSameHeight:
        return ChangeName::SameHeight;
    case Arrangement::kSameSize:
        return ChangeName::SameSize;
    case Arrangement::kDistributeAcross:
        return ChangeName::DistributeAcross;
    case Arrangement::kDistributeDown:
        return ChangeName::DistributeDown;
    case Arrangement::kCentreOnPage:
        return ChangeName::CentreOnPage;
    }
    return ChangeName::Edit;
}
