# date keys and formula tests
