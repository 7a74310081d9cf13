#include "engine/core/TypeInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <latch>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/List.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace typeinfotest {

enum class Gait { Walk, Run };
ENGINE_ENUM(Gait, Walk, Run)

class Animal : public engine::Object {
    ENGINE_OBJECT(Animal, engine::Object)
public:
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    int Legs() const { return 4; }

    engine::Event<float, Gait> Ran;

protected:
    std::string name_ = "animal";

private:
    static void Describe(engine::TypeBuilder<Animal>& t) {
        t.Property("speed", &Animal::Speed, &Animal::SetSpeed);
        t.Property("legs", &Animal::Legs);
        t.Field("name", &Animal::name_).Meta("order", 1).Meta("json", "Name");
        t.Event("Ran", &Animal::Ran);
    }
    float speed_ = 1;
};
ENGINE_REGISTER(Animal)

class Dog : public Animal {
    ENGINE_OBJECT(Dog, Animal)
public:
    Gait gait = Gait::Walk;
    engine::Ref<Animal> friend_;
    engine::Event<const std::string&, Animal&>& Barked() { return barked_; }

private:
    static void Describe(engine::TypeBuilder<Dog>& t) {
        t.Field("gait", &Dog::gait);
        t.Field("friend", &Dog::friend_);
        t.Property("shout", [](const Dog& d) { return d.name_ + "!"; });
        t.Event("Barked", &Dog::Barked);
    }
    engine::Event<const std::string&, Animal&> barked_;
};
ENGINE_REGISTER(Dog)

// No properties of its own and no default constructor: found by name, not creatable.
class Wolf : public Dog {
    ENGINE_OBJECT(Wolf, Dog)
public:
    explicit Wolf(int) {}
};
ENGINE_REGISTER(Wolf)

// Declares a property under a name its base class uses too.
class Puppy : public Dog {
    ENGINE_OBJECT(Puppy, Dog)
public:
    int wobble = 0;

private:
    static void Describe(engine::TypeBuilder<Puppy>& t) { t.Field("speed", &Puppy::wobble); }
};
ENGINE_REGISTER(Puppy)

// Looked at by one test only, whose threads are the first to look.
class Sparrow : public Animal {
    ENGINE_OBJECT(Sparrow, Animal)
public:
    int wings = 2;

private:
    static void Describe(engine::TypeBuilder<Sparrow>& t) { t.Field("wings", &Sparrow::wings); }
};
ENGINE_REGISTER(Sparrow)

// Owns what its members refer to: a dictionary by value, an optional list and a part through
// smart pointers.
class Kennel : public engine::Object {
    ENGINE_OBJECT(Kennel, engine::Object)
public:
    engine::Dictionary<int, int> sizes;
    std::unique_ptr<engine::List<std::string>> names;
    std::shared_ptr<Dog> keeper = std::make_shared<Dog>();

private:
    static void Describe(engine::TypeBuilder<Kennel>& t) {
        t.Field("sizes", &Kennel::sizes);
        t.Field("names", &Kennel::names);
        t.Field("keeper", &Kennel::keeper);
    }
};
ENGINE_REGISTER(Kennel)

}  // namespace typeinfotest

namespace {

using engine::TypeRegistry;
using engine::Value;
using namespace typeinfotest;

TEST(TypeInfo, PropertiesByNameThroughTheBaseChain) {
    Dog dog;
    engine::Object& object = dog;
    object.SetPropertyValue("speed", 3.5);  // declared on Animal, set on a Dog through Object
    object.SetPropertyValue("name", "rex");
    object.SetPropertyValue("gait", "Run");
    EXPECT_EQ(dog.Speed(), 3.5f);
    EXPECT_EQ(object.GetPropertyValue("name"), Value("rex"));
    EXPECT_EQ(object.GetPropertyValue("shout"), Value("rex!"));
    EXPECT_EQ(dog.gait, Gait::Run);
    EXPECT_EQ(object.GetPropertyValue("legs"), Value(4));

    object.SetPropertyValue("speed", -1);  // the setter runs, with its rules
    EXPECT_EQ(dog.Speed(), 0.0f);

    EXPECT_THROW(object.SetPropertyValue("legs", 3), engine::InvalidOperationError);
    EXPECT_THROW(object.SetPropertyValue("speed", "fast"), engine::InvalidCastError);
    EXPECT_THROW(object.GetPropertyValue("wings"), engine::ArgumentError);
}

TEST(TypeInfo, PropertyTablesDescribeTypesAndCarryMetadata) {
    const engine::TypeInfo& type = Dog::StaticType();
    std::vector<std::string> names;
    type.ForEachProperty([&](const engine::PropertyInfo& p) { names.push_back(p.Name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"speed", "legs", "name", "gait", "friend", "shout"}));

    const engine::PropertyInfo* speed = type.FindProperty("speed");
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(&speed->Owner(), &Animal::StaticType());
    EXPECT_EQ(speed->Type().kind, engine::ValueKind::Float);
    EXPECT_TRUE(speed->IsWritable());
    EXPECT_FALSE(type.FindProperty("shout")->IsWritable());
    EXPECT_EQ(type.FindProperty("gait")->Type(), engine::ValueType::Of<Gait>());
    EXPECT_EQ(type.FindProperty("friend")->Type().type, &Animal::StaticType());

    const engine::PropertyInfo* name = type.FindProperty("name");
    ASSERT_NE(name->Meta("order"), nullptr);
    EXPECT_EQ(*name->Meta("order"), Value(1));
    EXPECT_EQ(*name->Meta("json"), Value("Name"));
    EXPECT_EQ(name->Meta("wire"), nullptr);
}

TEST(TypeInfo, FindPropertyTakesTheNearestClassOfTheChain) {
    struct Case {
        const engine::TypeInfo& type;
        const char* name;
        const engine::TypeInfo* owner;  // nullptr: not found
    };
    const Case cases[] = {
        {Animal::StaticType(), "speed", &Animal::StaticType()},
        {Animal::StaticType(), "gait", nullptr},
        {Dog::StaticType(), "name", &Animal::StaticType()},
        {Dog::StaticType(), "shout", &Dog::StaticType()},
        {Wolf::StaticType(), "friend", &Dog::StaticType()},
        {Wolf::StaticType(), "legs", &Animal::StaticType()},
        {Puppy::StaticType(), "speed", &Puppy::StaticType()},
        {Puppy::StaticType(), "legs", &Animal::StaticType()},
        {Puppy::StaticType(), "Speed", nullptr},
        {Puppy::StaticType(), "", nullptr},
        {Kennel::StaticType(), "speed", nullptr},
    };
    for (const Case& c : cases) {
        const engine::PropertyInfo* property = c.type.FindProperty(c.name);
        EXPECT_EQ(property ? &property->Owner() : nullptr, c.owner) << c.type.Name() << "." << c.name;
    }
    Puppy puppy;
    puppy.SetPropertyValue("speed", 7);
    EXPECT_EQ(puppy.wobble, 7);
    EXPECT_EQ(puppy.Speed(), 1.0f);
}

TEST(TypeInfo, ThreadsLookingFirstAllAtOnceFindTheSameProperties) {
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    std::vector<const engine::PropertyInfo*> wings(kThreads);
    std::vector<const engine::PropertyInfo*> legs(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            wings[i] = Sparrow::StaticType().FindProperty("wings");
            legs[i] = Sparrow::StaticType().FindProperty("legs");
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(wings[i], &Sparrow::StaticType().OwnProperties()[0]) << i;
        EXPECT_EQ(legs[i], Animal::StaticType().FindProperty("legs")) << i;
    }
}

TEST(TypeInfo, OwnedMembersAreReferencesThatCanBeMadeAnew) {
    Kennel kennel;
    const engine::TypeInfo& type = Kennel::StaticType();
    const engine::PropertyInfo& sizes = *type.FindProperty("sizes");
    const engine::PropertyInfo& names = *type.FindProperty("names");
    const engine::PropertyInfo& keeper = *type.FindProperty("keeper");

    EXPECT_EQ(sizes.Type().kind, engine::ValueKind::Collection);
    EXPECT_EQ(sizes.Get(kennel).As<engine::Collection*>(), &kennel.sizes);
    EXPECT_FALSE(sizes.IsWritable());
    EXPECT_FALSE(sizes.CanCreate());
    EXPECT_THROW(sizes.Create(kennel), engine::InvalidOperationError);

    EXPECT_EQ(names.Get(kennel).As<engine::Collection*>(), nullptr);
    ASSERT_TRUE(names.CanCreate());
    const Value made = names.Create(kennel);
    ASSERT_NE(kennel.names, nullptr);
    EXPECT_EQ(made.As<engine::Collection*>(), kennel.names.get());

    EXPECT_EQ(keeper.Type(), engine::ValueType::Of<Dog*>());
    Dog* before = kennel.keeper.get();
    keeper.Create(kennel);
    EXPECT_NE(kennel.keeper.get(), before);
    EXPECT_EQ(keeper.Get(kennel).As<Dog*>(), kennel.keeper.get());
}

TEST(TypeInfo, PropertyOfAnotherClassRejectsTheTarget) {
    Animal animal;
    const engine::PropertyInfo* gait = Dog::StaticType().FindProperty("gait");
    EXPECT_THROW(gait->Get(animal), engine::ArgumentError);
}

TEST(TypeInfo, IsAFollowsTheBaseChain) {
    EXPECT_TRUE(Dog::StaticType().IsA(Animal::StaticType()));
    EXPECT_TRUE(Dog::StaticType().IsA(engine::Object::StaticType()));
    EXPECT_TRUE(Dog::StaticType().IsA(Dog::StaticType()));
    EXPECT_FALSE(Animal::StaticType().IsA(Dog::StaticType()));
    Dog dog;
    engine::Object* object = &dog;
    EXPECT_EQ(engine::ObjectCast<Animal>(object), &dog);
    EXPECT_EQ(engine::ObjectCast<Wolf>(object), nullptr);
}

TEST(TypeInfoEvents, SubscribersByNameGetTheArgumentsAsValuesInTheirTurn) {
    Dog dog;
    Animal pal;
    engine::Object& object = dog;
    std::vector<std::vector<Value>> heard;
    const auto record = [&](std::span<const Value> arguments) {
        heard.emplace_back(arguments.begin(), arguments.end());
    };

    dog.Barked().Subscribe([&](const std::string&, Animal&) { heard.push_back({Value("typed before")}); });
    const engine::SubscriptionHandle barked = object.SubscribeEvent("Barked", record);
    dog.Barked().Subscribe([&](const std::string&, Animal&) { heard.push_back({Value("typed after")}); });
    const engine::SubscriptionHandle ran = object.SubscribeEvent("Ran", record);  // declared on Animal
    EXPECT_EQ(&Dog::StaticType().FindEvent("Ran")->Owner(), &Animal::StaticType());

    dog.Barked().Raise("woof", pal);
    dog.Ran.Raise(2.5f, Gait::Run);
    EXPECT_EQ(heard, (std::vector<std::vector<Value>>{
                         {Value("typed before")}, {Value("woof"), Value(&pal)}, {Value("typed after")},
                         {Value(2.5f), Value(Gait::Run)}}));

    EXPECT_TRUE(object.UnsubscribeEvent("Barked", barked));
    EXPECT_FALSE(object.UnsubscribeEvent("Barked", barked));
    EXPECT_FALSE(object.UnsubscribeEvent("Barked", ran)) << "a handle of another event removes nothing";
    EXPECT_TRUE(object.UnsubscribeEvent("Ran", ran));
    heard.clear();
    dog.Barked().Raise("woof", pal);
    dog.Ran.Raise(1.0f, Gait::Walk);
    EXPECT_EQ(heard, (std::vector<std::vector<Value>>{{Value("typed before")}, {Value("typed after")}}));
    EXPECT_TRUE(dog.Ran.IsEmpty());
}

TEST(TypeInfoEvents, AnEventThatIsNotThereIsAnArgumentErrorNamingTypeAndEvent) {
    using testing::StrEq;
    using testing::ThrowsMessage;
    Dog dog;
    Animal animal;
    const engine::EventHandler ignore = [](std::span<const Value>) {};
    EXPECT_THAT([&] { dog.SubscribeEvent("Meowed", ignore); },
                ThrowsMessage<engine::ArgumentError>(StrEq("Type Dog has no event Meowed")));
    EXPECT_THAT([&] { dog.UnsubscribeEvent("Meowed", engine::SubscriptionHandle(1)); },
                ThrowsMessage<engine::ArgumentError>(StrEq("Type Dog has no event Meowed")));
    EXPECT_THAT([&] { animal.SubscribeEvent("Barked", ignore); },
                ThrowsMessage<engine::ArgumentError>(StrEq("Type Animal has no event Barked")));
    EXPECT_EQ(Animal::StaticType().FindEvent("Barked"), nullptr);

    const engine::EventInfo& barked = *Dog::StaticType().FindEvent("Barked");
    EXPECT_THROW(barked.Subscribe(animal, ignore), engine::ArgumentError) << "not a Dog";
    EXPECT_THROW(dog.SubscribeEvent("Barked", nullptr), engine::ArgumentNullError);
    EXPECT_TRUE(dog.Barked().IsEmpty());
}

TEST(TypeRegistry, CreatesRegisteredClassesByName) {
    std::unique_ptr<engine::Object> created = TypeRegistry::Global().Create("Dog");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(&created->GetType(), &Dog::StaticType());
    created->SetPropertyValue("name", "fido");
    EXPECT_EQ(created->GetPropertyValue("shout"), Value("fido!"));

    EXPECT_NE(TypeRegistry::Global().Find("Wolf"), nullptr);
    EXPECT_FALSE(TypeRegistry::Global().Find("Wolf")->CanCreate());
    EXPECT_EQ(TypeRegistry::Global().Create("Wolf"), nullptr);
    EXPECT_EQ(TypeRegistry::Global().Create("Unicorn"), nullptr);
    EXPECT_EQ(TypeRegistry::Global().Find("Gait"), &engine::TypeOf<Gait>());
}

TEST(TypeRegistry, RefusesASecondTypeWithTheSameName) {
    EXPECT_THROW(TypeRegistry::Global().Add(std::make_unique<engine::TypeInfo>("Dog", engine::TypeKind::Class)),
                 engine::InvalidOperationError);
}

}  // namespace
