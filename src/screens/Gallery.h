// Placeholder until the gallery screen lands.
#pragma once

class Gallery {
  public:
    static inline int paramPage = 0;
};
