#pragma once
// The objects of a page, as the page sees them: the user-interface layer keeps the page's object
// manager behind this, so the page can empty it when it is read again.
class IPageObjects {
public:
    virtual ~IPageObjects() = default;
    virtual void Reset() = 0;
};
